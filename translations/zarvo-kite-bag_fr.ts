<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutText</name>
    <message>
        <source>Zarvo Kite Bag Calculator beta Version </source>
        <translation>Calculateur Zarvo Kite Bag, version bêta </translation>
    </message>
    <message>
        <source>Written in C++ with Qt </source>
        <translation>Écrit en C++ avec Qt </translation>
    </message>
    <message>
        <source>April 19, 2004</source>
        <extracomment>The date of the program&apos;s first version, as your language writes a date.</extracomment>
        <translation>19 avril 2004</translation>
    </message>
    <message>
        <source>If you use this program then send me an email to</source>
        <translation>Si vous utilisez ce programme, envoyez-moi un e-mail pour</translation>
    </message>
    <message>
        <source>let me know in which city &amp; country you live.</source>
        <translation>me dire dans quelle ville &amp; quel pays vous habitez.</translation>
    </message>
</context>
<context>
    <name>AccessibleSlider</name>
    <message>
        <source>Whole numbers from %1 to %2.</source>
        <translation>Nombres entiers de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>LabelDesign</name>
    <message>
        <source>DIAMETER OF OPENING</source>
        <translation>DIAMÈTRE DU SAC</translation>
    </message>
    <message>
        <source>Diameter of opening</source>
        <translation>Diamètre de l&apos;ouverture</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>HAUTEUR</translation>
    </message>
    <message>
        <source>Bag length</source>
        <translation>Hauteur du sac</translation>
    </message>
    <message>
        <source>INTRODUCTION</source>
        <extracomment>A page button of the main window, and the page&apos;s title.</extracomment>
        <translation>INTRODUCTION</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>PLAN DE COUPE</translation>
    </message>
    <message>
        <source>STEPS 1 - 4</source>
        <translation>ÉTAPES 1 - 4</translation>
    </message>
    <message>
        <source>STEPS 5 - 8</source>
        <translation>ÉTAPES 5 - 8</translation>
    </message>
    <message>
        <source>SQUARE END (Optional)</source>
        <extracomment>The page button of the optional page on squaring the bag&apos;s bottom corners.</extracomment>
        <translation>FOND PLAT (facultatif)</translation>
    </message>
    <message>
        <source>PRINT</source>
        <extracomment>The button that prints the page, in a small box: one short word.</extracomment>
        <translation>IMPRIMER</translation>
    </message>
    <message>
        <source>1.0 cm</source>
        <extracomment>An allowance with its unit, shown until the user picks a unit system: write the number as your language does (1,0 cm).</extracomment>
        <translation>1,0 cm</translation>
    </message>
    <message>
        <source>Side and bottom seam allowance</source>
        <translation>Valeur de couture des côtés et du fond</translation>
    </message>
    <message>
        <source>4.5 cm</source>
        <extracomment>An allowance with its unit, shown until the user picks a unit system.</extracomment>
        <translation>4,5 cm</translation>
    </message>
    <message>
        <source>Top fold-over seam allowance</source>
        <translation>Valeur de couture du repli du haut</translation>
    </message>
    <message>
        <source>WIDTH =</source>
        <extracomment>A caption before a value in a narrow column: keep it as short as the English.</extracomment>
        <translation>LARG. =</translation>
    </message>
    <message>
        <source>Material width</source>
        <translation>Largeur du tissu</translation>
    </message>
    <message>
        <source>LENGTH =</source>
        <extracomment>A caption before a value in a narrow column: keep it as short as the English.</extracomment>
        <translation>HAUT. =</translation>
    </message>
    <message>
        <source>Material length</source>
        <translation>Hauteur du tissu</translation>
    </message>
    <message>
        <source>Finished bag width laid flat</source>
        <translation>Largeur du sac fini, à plat</translation>
    </message>
    <message>
        <source>Finished bag length laid flat</source>
        <translation>Hauteur du sac fini, à plat</translation>
    </message>
    <message>
        <source>DIAMETER =</source>
        <extracomment>A caption before the finished bag&apos;s diameter, in a narrow column.</extracomment>
        <translation>DIAM. =</translation>
    </message>
    <message>
        <source>Finished bag diameter</source>
        <translation>Diamètre du sac fini</translation>
    </message>
    <message>
        <source>Finished bag length</source>
        <translation>Hauteur du sac fini</translation>
    </message>
    <message>
        <source>Drawstring length</source>
        <translation>Longueur du cordon</translation>
    </message>
    <message>
        <source>STEPS 1 TO 4</source>
        <translation>ÉTAPES 1 À 4</translation>
    </message>
    <message>
        <source>3.0 cm </source>
        <extracomment>The fold-over with its unit, shown until the user picks a unit system; keep the blank at its end.</extracomment>
        <translation>3,0 cm </translation>
    </message>
    <message>
        <source>Top fold-over</source>
        <translation>Repli du haut</translation>
    </message>
    <message>
        <source>Folded corner</source>
        <translation>Coin replié</translation>
    </message>
    <message>
        <source>Right corner seam to middle</source>
        <translation>De la couture du coin droit au milieu</translation>
    </message>
    <message>
        <source>Left corner seam to middle</source>
        <translation>De la couture du coin gauche au milieu</translation>
    </message>
    <message>
        <source>3.0 cm</source>
        <translation>3,0 cm</translation>
    </message>
    <message>
        <source>1.5 cm </source>
        <extracomment>The second fold-over with its unit, shown until the user picks a unit system; keep the blank at its end.</extracomment>
        <translation>1,5 cm </translation>
    </message>
    <message>
        <source>Second top fold-over</source>
        <translation>Second repli du haut</translation>
    </message>
    <message>
        <source>STEPS 5 TO 8</source>
        <translation>ÉTAPES 5 À 8</translation>
    </message>
    <message>
        <source>1.5 cm</source>
        <translation>1,5 cm</translation>
    </message>
    <message>
        <source>SQUARED BAG ENDS</source>
        <translation>SAC À FOND PLAT</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Material to cut %1 by %2 %5, finished bag %3 by %4 %5, drawstring %6 %5</source>
        <translation>Tissu à couper %1 sur %2 %5, sac fini %3 sur %4 %5, cordon %6 %5</translation>
    </message>
    <message>
        <source>Zarvo Kite Bag</source>
        <translation>Zarvo Kite Bag</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Five finished drawstring bags on a cutting mat</source>
        <translation>Cinq sacs à coulisse terminés sur un tapis de découpe</translation>
    </message>
    <message>
        <source>Diameter of opening</source>
        <translation>Diamètre de l&apos;ouverture</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Metric Units</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial Units</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Diameter %1 %3, length %2 %3</source>
        <translation>Diamètre %1 %3, hauteur %2 %3</translation>
    </message>
    <message>
        <source>About Zarvo Kite Bag Calculator</source>
        <translation>À propos du calculateur Zarvo Kite Bag</translation>
    </message>
    <message>
        <source>This page has nothing to print.</source>
        <translation>Cette page n&apos;a rien à imprimer.</translation>
    </message>
</context>
<context>
    <name>PageContent</name>
    <message>
        <source>Drawing: the rectangle of material to cut, the finished bag laid flat and the finished bag in perspective, side by side to one scale under their headings.</source>
        <translation>Dessin : le rectangle de tissu à couper, le sac fini posé à plat et le sac fini en perspective, côte à côte à la même échelle sous leurs titres.</translation>
    </message>
    <message>
        <source>Drawing: the material laid inside up with its width marked, then its top folded over and stitched, its top corners folded in and stitched, and the drawstring stitched to the fold at the middle of the width.</source>
        <translation>Dessin : le tissu posé envers dessus avec sa largeur indiquée, puis le haut replié et piqué, les coins du haut repliés et piqués, et le cordon piqué au repli au milieu de la largeur.</translation>
    </message>
    <message>
        <source>Drawing: the top folded over the drawstring a second time and stitched, then the material folded in half, its side and bottom seams stitched, and the bag turned right side out with the two drawstring ends knotted.</source>
        <translation>Dessin : le haut replié une seconde fois sur le cordon et piqué, puis le tissu plié en deux, les coutures de côté et du fond piquées, et le sac retourné sur l’endroit avec les deux bouts du cordon noués.</translation>
    </message>
    <message>
        <source>Drawing: the bag laid flat with its side seam A on top and one bottom peak folded up over the other like an alligator&apos;s jaws, a seam stitched across each jaw beside the bottom seam B.</source>
        <translation>Dessin : le sac posé à plat, la couture de côté A dessus et une pointe du fond relevée sur l’autre comme la gueule d’un alligator, une couture piquée en travers de chaque pointe près de la couture du fond B.</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>RED = OUTSIDE OF BAG</source>
        <translation>ROUGE = EXTÉRIEUR</translation>
    </message>
    <message>
        <source>BLUE = INSIDE OF BAG</source>
        <translation>BLEU = INTÉRIEUR</translation>
    </message>
    <message>
        <source>STEP %1</source>
        <extracomment>The heading of a step&apos;s instructions; %1 is the step&apos;s number.</extracomment>
        <translation>ÉTAPE %1</translation>
    </message>
    <message>
        <source>Immediately after Step 7 do the following:</source>
        <translation>Juste après l&apos;étape 7, procéder ainsi&#xa0;:</translation>
    </message>
    <message>
        <source>A = Side Seam</source>
        <extracomment>The key to the letter A on the drawing: the letter must be the one the drawing shows.</extracomment>
        <translation>A = Couture de côté</translation>
    </message>
    <message>
        <source>B = Bottom Seam</source>
        <translation>B = Couture du fond</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>The letter on the drawing that marks the side seam.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The letter on the drawing that marks the bottom seam.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>You are done!</source>
        <translation>C&apos;est terminé&#xa0;!</translation>
    </message>
    <message>
        <source>TOP OF BAG</source>
        <translation>HAUT DU SAC</translation>
    </message>
    <message>
        <source>My website can be found at %1</source>
        <extracomment>%1 is the web address, a link set after the words: keep it at their end.</extracomment>
        <translation>Mon site web&#xa0;: %1</translation>
    </message>
    <message>
        <source>I wrote this free program to provide a quick and simple way
to make an excellent drawstring bag for hauling anything you wish.</source>
        <translation>J&apos;ai écrit ce programme gratuit pour vous aider à coudre vite et bien un sac à coulisse, pour transporter ce que vous voulez.</translation>
    </message>
    <message>
        <source>As with my other programs, I created this program to give
back to the kite community what I have received from it.   This
program is emailware.  Send me a message to let me know what
city and country you live in and if you wish, you can send a picture
of your bag!</source>
        <translation>Comme mes autres programmes, j&apos;ai créé celui-ci pour rendre à la communauté du cerf-volant ce qu&apos;elle m&apos;a apporté. Ce programme est un «&#xa0;emailware&#xa0;»&#xa0;: envoyez-moi un message pour me dire dans quelle ville et quel pays vous habitez et, si vous le souhaitez, une photo de votre sac&#xa0;!</translation>
    </message>
    <message>
        <source>If you have never sewn before, this is a great project to
tackle as your first sewing experience.  It will probably take one
hour to make your first bag, with the subsequent ones being made
in under 20 minutes.   The best thing to do is just jump into this and
follow the steps.</source>
        <translation>Si vous n&apos;avez jamais cousu, c&apos;est un excellent projet pour débuter. Votre premier sac vous prendra sans doute une heure, les suivants moins de 20 minutes. Le mieux est de vous lancer et de suivre les étapes.</translation>
    </message>
    <message>
        <source>Kite flyers who sew,
all around the world</source>
        <translation>Les cerfs-volistes qui cousent,
partout dans le monde</translation>
    </message>
    <message>
        <source>Refer to the layout below to determine the size of rectangular material that you will
require to complete this project.  You can make your rectangle out of a single piece of
material or you can make something from the scraps that you have lying around.</source>
        <translation>Reportez-vous au plan de coupe ci-dessous pour connaître la taille du rectangle de tissu nécessaire à ce projet. Vous pouvez le tailler dans une seule pièce de tissu ou l&apos;assembler avec les chutes qui traînent chez vous.</translation>
    </message>
    <message>
        <source>I will leave it up to you to determine what type and weight of fabric will be suitable for
your application.   The drawstring cord is typically ¼ inch in diameter.   If you are using a
drawstring that is significantly smaller or larger than this value then you may have to
adjust the top fold-over dimension.</source>
        <translation>Je vous laisse choisir le type et le grammage de tissu adaptés à votre usage. Le cordon de serrage fait en général ¼ de pouce (env. 6 mm) de diamètre. Si votre cordon est nettement plus fin ou plus épais, vous devrez peut-être ajuster la hauteur du repli du haut.</translation>
    </message>
    <message>
        <source>Each side seam and bottom seam allowance = %1</source>
        <extracomment>%1 is the allowance with its unit, set after the caption: keep it at its end.</extracomment>
        <translation>Valeur de couture des côtés et du fond = %1</translation>
    </message>
    <message>
        <source>Top foldover seam allowance = %1</source>
        <extracomment>%1 is the allowance with its unit, set after the caption: keep it at its end.</extracomment>
        <translation>Valeur de couture du haut = %1</translation>
    </message>
    <message>
        <source>This program automatically
adds the seam allowances.</source>
        <translation>Le programme ajoute les valeurs de couture.</translation>
    </message>
    <message>
        <source>MATERIAL
REQUIRED</source>
        <translation>TISSU
NÉCESSAIRE</translation>
    </message>
    <message>
        <source>FINISHED BAG
(FLAT)</source>
        <translation>SAC FINI
(À PLAT)</translation>
    </message>
    <message>
        <source>FINISHED BAG
(PERSPECTIVE)</source>
        <translation>SAC FINI
(PERSPECTIVE)</translation>
    </message>
    <message>
        <source>Drawstring Length = %1 %2</source>
        <extracomment>%1 is the cord&apos;s length and %2 its unit, both set after the caption: keep them at its end.</extracomment>
        <translation>Longueur cordon = %1 %2</translation>
    </message>
    <message>
        <source>To give a professional look to the bag you can square off the bottom corners.   Depending
on how far from the corner you stitch, you will lose some volume inside the bag.</source>
        <translation>Pour un sac plus professionnel, vous pouvez lui faire un fond plat en cousant les coins du bas. Plus vous piquez loin du coin, plus le sac perd de volume.</translation>
    </message>
    <message>
        <source>- turn bag 90° so that the side seam is facing up.  Flatten out the bag as shown.
You will notice that the two bottom corners of the bag will want to end in peaks.
Fold one peak up and fold the other flat (it will look like the jaws of an alligator).</source>
        <translation>- tourner le sac de 90° pour que la couture de côté soit dessus. Aplatir le sac comme illustré. Les deux coins du bas forment alors des pointes. Relever une pointe et rabattre l&apos;autre à plat (on dirait la gueule ouverte d&apos;un alligator).</translation>
    </message>
    <message>
        <source>- sew a straight stitch across the dotted lines as shown.   When stitching the “top
jaw” make sure that the bottom and side seams are aligned one above the other.</source>
        <translation>- piquer au point droit sur les pointillés comme illustré. Pour la «&#xa0;mâchoire du haut&#xa0;», bien aligner la couture du fond sur celle de côté.</translation>
    </message>
    <message>
        <source>- return to Step 8 to turn bag right side out.   The bag will now have squared off
corners.</source>
        <translation>- revenir à l&apos;étape 8 pour retourner le sac sur l&apos;endroit. Le sac a maintenant un fond plat.</translation>
    </message>
    <message>
        <source>Fold top over %1 and straight stitch as shown.   Make sure that you do not
stitch through the drawstring!</source>
        <extracomment>%1 is the fold-over with its unit (3.0 cm), a word of the sentence.</extracomment>
        <translation>Replier le haut sur %1 et piquer au point droit comme illustré. Attention à ne pas piquer dans le cordon&#xa0;!</translation>
    </message>
    <message>
        <source>Determine
midpoint of
width and fold in
half, with inside
of bag still
facing you.</source>
        <translation>Repérer le milieu de la largeur et plier en deux, envers toujours face à vous.</translation>
    </message>
    <message>
        <source>There is no
stitching
required in this
step.</source>
        <translation>Aucune couture à cette étape.</translation>
    </message>
    <message>
        <source>Starting at the
top of the bag,
straight stitch
the vertical
seam, making
sure that you
strongly stitch
the top (folded
over) portion.
That area is
under the most
stress.  Make
sure that you
don&apos;t stitch the
drawstring!</source>
        <translation>En partant du haut du sac, piquer au point droit la couture verticale en renforçant bien la partie haute (repliée), qui est la plus sollicitée. Attention à ne pas piquer le cordon&#xa0;!</translation>
    </message>
    <message>
        <source>Straight stitch
the bottom of
the bag.</source>
        <translation>Piquer le fond au point droit.</translation>
    </message>
    <message>
        <source>If you wish to
square off the
bottom corners
see the optional
step then return
here.</source>
        <translation>Pour un fond plat, suivre d&apos;abord l&apos;étape facultative, puis revenir ici.</translation>
    </message>
    <message>
        <source>Reach inside
bag and grab
bottom and pull
right side out.
Near the bag,
tie both
drawstrings
together with an
overhand
(granny) knot.</source>
        <translation>Passer la main dans le sac, saisir le fond et retourner le sac sur l&apos;endroit. Près du sac, nouer les deux cordons ensemble d&apos;un nœud simple.</translation>
    </message>
    <message>
        <source>Lay material so that top is away from you and inside of material is facing
up on table.</source>
        <translation>Poser le tissu sur la table, envers dessus, le haut du côté opposé à vous.</translation>
    </message>
    <message>
        <source>Fold top over %1 and straight stitch seam.  This gives you a double
thickness of material (for durability) where drawstring will slide.</source>
        <extracomment>%1 is the fold-over with its unit (3.0 cm), a word of the sentence.</extracomment>
        <translation>Replier le haut sur %1 et piquer au point droit. Le tissu est ainsi doublé (pour plus de solidité) là où glissera le cordon.</translation>
    </message>
    <message>
        <source>Fold corners in at 45° angle and straight stitch vertical and horizontal seams.
You can combine Steps 2 and 3 into one step if you wish.</source>
        <translation>Replier les coins à 45° et piquer au point droit les coutures verticales et horizontales. Les étapes 2 et 3 peuvent se faire en une fois.</translation>
    </message>
    <message>
        <source>Determine middle of drawstring and middle of material width.  Straight stitch
the drawstring to the upper half of folded top.   This anchors the drawstring.</source>
        <translation>Repérer le milieu du cordon et le milieu de la largeur du tissu. Fixer le cordon au point droit sur la moitié haute du repli. Le cordon est ainsi ancré.</translation>
    </message>
    <message>
        <source>A, side seam</source>
        <extracomment>What a screen reader says for the letter A on the drawing.</extracomment>
        <translation>A, couture de côté</translation>
    </message>
    <message>
        <source>B, bottom seam</source>
        <translation>B, couture du fond</translation>
    </message>
</context>
<context>
    <name>PageWindow</name>
    <message>
        <source>Zarvo Kite Bag - %1</source>
        <translation>Zarvo Kite Bag - %1</translation>
    </message>
    <message>
        <source>The page was sent to the printer %1.</source>
        <translation>La page a été envoyée à l&apos;imprimante %1.</translation>
    </message>
    <message>
        <source>The page was saved as %1.</source>
        <translation>La page a été enregistrée sous %1.</translation>
    </message>
</context>
<context>
    <name>PrintSequence</name>
    <message>
        <source>There is no default printer, so the page was not printed.
Set up a printer in your system settings and try again.</source>
        <translation>Aucune imprimante par défaut n&apos;est définie, la page n&apos;a donc pas été imprimée.
Configurez une imprimante dans les paramètres du système, puis réessayez.</translation>
    </message>
    <message>
        <source>No printing system is running, so the page was not printed.
Set up a printer in your system settings and try again.</source>
        <translation>Aucun système d&apos;impression n&apos;est en service, la page n&apos;a donc pas été imprimée.
Configurez une imprimante dans les paramètres du système, puis réessayez.</translation>
    </message>
    <message>
        <source>The printing support of this installation is missing, so the page was not printed.
Reinstall Zarvo Kite Bag to print.</source>
        <translation>La prise en charge de l&apos;impression manque dans cette installation, la page n&apos;a donc pas été imprimée.
Réinstallez Zarvo Kite Bag pour pouvoir imprimer.</translation>
    </message>
    <message>
        <source>The page could not be printed on %1.</source>
        <translation>La page n&apos;a pas pu être imprimée sur l&apos;imprimante %1.</translation>
    </message>
    <message>
        <source>The printing system did not answer, so the page was not printed.
Try again later.</source>
        <translation>Le système d&apos;impression n&apos;a pas répondu, la page n&apos;a donc pas été imprimée.
Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The page was sent, but the printing system did not answer.
It may still print once the printing system answers again, so look at the printer before you print the page again.</source>
        <translation>La page a été envoyée, mais le système d&apos;impression n&apos;a pas répondu.
Elle peut encore s&apos;imprimer dès que le système d&apos;impression répondra de nouveau&#xa0;: vérifiez donc l&apos;imprimante avant d&apos;imprimer la page une nouvelle fois.</translation>
    </message>
    <message>
        <source>Zarvo Kite Bag</source>
        <translation>Zarvo Kite Bag</translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <translation>Vous pouvez plutôt enregistrer la page dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>The page could not be saved as %1:
%2</source>
        <translation>La page n&apos;a pas pu être enregistrée sous %1&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>ScreenReaderText</name>
    <message>
        <source>Page text</source>
        <translation>Texte de la page</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>Save the page as a PDF file</source>
        <translation>Enregistrer la page dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TypedNumberEntry</name>
    <message>
        <source>%1, the largest</source>
        <comment>a slider&apos;s value typed too large</comment>
        <translation>%1, la valeur maximale</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <comment>a slider&apos;s value typed too small</comment>
        <translation>%1, la valeur minimale</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>cm</source>
        <comment>centimetres, after a value: 80.54 cm</comment>
        <translation>cm</translation>
    </message>
    <message>
        <source>in.</source>
        <comment>inches, after a value: 31.70 in.</comment>
        <translation>po</translation>
    </message>
</context>
</TS>
