<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AboutText</name>
    <message>
        <source>Zarvo Kite Bag Calculator beta Version </source>
        <translation>Zarvo Kite Bag Calculator, bètaversie </translation>
    </message>
    <message>
        <source>Written in C++ with Qt </source>
        <translation>Geschreven in C++ met Qt </translation>
    </message>
    <message>
        <source>April 19, 2004</source>
        <extracomment>The date of the program&apos;s first version, as your language writes a date.</extracomment>
        <translation>19 april 2004</translation>
    </message>
    <message>
        <source>If you use this program then send me an email to</source>
        <translation>Als u dit programma gebruikt, stuur me dan een e-mail om</translation>
    </message>
    <message>
        <source>let me know in which city &amp; country you live.</source>
        <translation>te laten weten in welke stad &amp; welk land u woont.</translation>
    </message>
</context>
<context>
    <name>AccessibleSlider</name>
    <message>
        <source>Whole numbers from %1 to %2.</source>
        <translation>Gehele getallen van %1 tot %2.</translation>
    </message>
</context>
<context>
    <name>LabelDesign</name>
    <message>
        <source>DIAMETER OF OPENING</source>
        <translation>DIAMETER VAN DE OPENING</translation>
    </message>
    <message>
        <source>Diameter of opening</source>
        <translation>Diameter van de opening</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>LENGTE</translation>
    </message>
    <message>
        <source>Bag length</source>
        <translation>Lengte van de tas</translation>
    </message>
    <message>
        <source>INTRODUCTION</source>
        <extracomment>A page button of the main window, and the page&apos;s title.</extracomment>
        <translation>INLEIDING</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>KNIPSCHEMA</translation>
    </message>
    <message>
        <source>STEPS 1 - 4</source>
        <translation>STAPPEN 1 - 4</translation>
    </message>
    <message>
        <source>STEPS 5 - 8</source>
        <translation>STAPPEN 5 - 8</translation>
    </message>
    <message>
        <source>SQUARE END (Optional)</source>
        <extracomment>The page button of the optional page on squaring the bag&apos;s bottom corners.</extracomment>
        <translation>HOEKEN AFNAAIEN (optioneel)</translation>
    </message>
    <message>
        <source>PRINT</source>
        <extracomment>The button that prints the page, in a small box: one short word.</extracomment>
        <translation>PRINTEN</translation>
    </message>
    <message>
        <source>1.0 cm</source>
        <extracomment>An allowance with its unit, shown until the user picks a unit system: write the number as your language does (1,0 cm).</extracomment>
        <translation>1,0 cm</translation>
    </message>
    <message>
        <source>Side and bottom seam allowance</source>
        <translation>Naadtoeslag van zijnaad en bodemnaad</translation>
    </message>
    <message>
        <source>4.5 cm</source>
        <extracomment>An allowance with its unit, shown until the user picks a unit system.</extracomment>
        <translation>4,5 cm</translation>
    </message>
    <message>
        <source>Top fold-over seam allowance</source>
        <translation>Naadtoeslag van de omslag bovenaan</translation>
    </message>
    <message>
        <source>WIDTH =</source>
        <extracomment>A caption before a value in a narrow column: keep it as short as the English.</extracomment>
        <translation>BR. =</translation>
    </message>
    <message>
        <source>Material width</source>
        <translation>Stofbreedte</translation>
    </message>
    <message>
        <source>LENGTH =</source>
        <extracomment>A caption before a value in a narrow column: keep it as short as the English.</extracomment>
        <translation>LENGTE =</translation>
    </message>
    <message>
        <source>Material length</source>
        <translation>Stoflengte</translation>
    </message>
    <message>
        <source>Finished bag width laid flat</source>
        <translation>Breedte van de afgewerkte tas, plat gelegd</translation>
    </message>
    <message>
        <source>Finished bag length laid flat</source>
        <translation>Lengte van de afgewerkte tas, plat gelegd</translation>
    </message>
    <message>
        <source>DIAMETER =</source>
        <extracomment>A caption before the finished bag&apos;s diameter, in a narrow column.</extracomment>
        <translation>DIAMETER =</translation>
    </message>
    <message>
        <source>Finished bag diameter</source>
        <translation>Diameter van de afgewerkte tas</translation>
    </message>
    <message>
        <source>Finished bag length</source>
        <translation>Lengte van de afgewerkte tas</translation>
    </message>
    <message>
        <source>Drawstring length</source>
        <translation>Lengte van het koord</translation>
    </message>
    <message>
        <source>STEPS 1 TO 4</source>
        <translation>STAPPEN 1 T/M 4</translation>
    </message>
    <message>
        <source>3.0 cm </source>
        <extracomment>The fold-over with its unit, shown until the user picks a unit system; keep the blank at its end.</extracomment>
        <translation>3,0 cm </translation>
    </message>
    <message>
        <source>Top fold-over</source>
        <translation>Omslag bovenaan</translation>
    </message>
    <message>
        <source>Folded corner</source>
        <translation>Omgevouwen hoek</translation>
    </message>
    <message>
        <source>Right corner seam to middle</source>
        <translation>Van de rechter hoeknaad tot het midden</translation>
    </message>
    <message>
        <source>Left corner seam to middle</source>
        <translation>Van de linker hoeknaad tot het midden</translation>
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
        <translation>Tweede omslag bovenaan</translation>
    </message>
    <message>
        <source>STEPS 5 TO 8</source>
        <translation>STAPPEN 5 T/M 8</translation>
    </message>
    <message>
        <source>1.5 cm</source>
        <translation>1,5 cm</translation>
    </message>
    <message>
        <source>SQUARED BAG ENDS</source>
        <translation>AFGENAAIDE BODEMHOEKEN</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Material to cut %1 by %2 %5, finished bag %3 by %4 %5, drawstring %6 %5</source>
        <translation>Te knippen stof %1 bij %2 %5, afgewerkte tas %3 bij %4 %5, koord %6 %5</translation>
    </message>
    <message>
        <source>Zarvo Kite Bag</source>
        <translation>Zarvo Kite Bag</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Five finished drawstring bags on a cutting mat</source>
        <translation>Vijf afgewerkte tassen met trekkoord op een snijmat</translation>
    </message>
    <message>
        <source>Diameter of opening</source>
        <translation>Diameter van de opening</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Metric Units</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial Units</source>
        <translation>Imperiaal</translation>
    </message>
    <message>
        <source>Diameter %1 %3, length %2 %3</source>
        <translation>Diameter %1 %3, lengte %2 %3</translation>
    </message>
    <message>
        <source>About Zarvo Kite Bag Calculator</source>
        <translation>Over Zarvo Kite Bag Calculator</translation>
    </message>
    <message>
        <source>This page has nothing to print.</source>
        <translation>Deze pagina heeft niets om af te drukken.</translation>
    </message>
</context>
<context>
    <name>PageContent</name>
    <message>
        <source>Drawing: the rectangle of material to cut, the finished bag laid flat and the finished bag in perspective, side by side to one scale under their headings.</source>
        <translation>Tekening: de rechthoek stof om te knippen, de afgewerkte tas plat gelegd en de afgewerkte tas in perspectief, naast elkaar op dezelfde schaal onder hun kopjes.</translation>
    </message>
    <message>
        <source>Drawing: the material laid inside up with its width marked, then its top folded over and stitched, its top corners folded in and stitched, and the drawstring stitched to the fold at the middle of the width.</source>
        <translation>Tekening: de stof met de verkeerde kant boven en de breedte aangegeven, dan de bovenkant omgeslagen en gestikt, de bovenhoeken naar binnen gevouwen en gestikt, en het koord in het midden van de breedte op de omslag gestikt.</translation>
    </message>
    <message>
        <source>Drawing: the top folded over the drawstring a second time and stitched, then the material folded in half, its side and bottom seams stitched, and the bag turned right side out with the two drawstring ends knotted.</source>
        <translation>Tekening: de bovenkant een tweede keer over het koord omgeslagen en gestikt, dan de stof dubbelgevouwen, de zij- en bodemnaad gestikt en de tas binnenstebuiten gekeerd met de twee koordeinden aan elkaar geknoopt.</translation>
    </message>
    <message>
        <source>Drawing: the bag laid flat with its side seam A on top and one bottom peak folded up over the other like an alligator&apos;s jaws, a seam stitched across each jaw beside the bottom seam B.</source>
        <translation>Tekening: de tas plat gelegd met de zijnaad A boven en één punt van de bodem over de andere omhooggevouwen als de bek van een alligator, met een naad dwars over elke punt naast de bodemnaad B.</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>RED = OUTSIDE OF BAG</source>
        <translation>ROOD = BUITENKANT</translation>
    </message>
    <message>
        <source>BLUE = INSIDE OF BAG</source>
        <translation>BLAUW = BINNENKANT</translation>
    </message>
    <message>
        <source>STEP %1</source>
        <extracomment>The heading of a step&apos;s instructions; %1 is the step&apos;s number.</extracomment>
        <translation>STAP %1</translation>
    </message>
    <message>
        <source>Immediately after Step 7 do the following:</source>
        <translation>Doe direct na stap 7 het volgende:</translation>
    </message>
    <message>
        <source>A = Side Seam</source>
        <extracomment>The key to the letter A on the drawing: the letter must be the one the drawing shows.</extracomment>
        <translation>A = Zijnaad</translation>
    </message>
    <message>
        <source>B = Bottom Seam</source>
        <translation>B = Bodemnaad</translation>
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
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>TOP OF BAG</source>
        <translation>BOVENKANT</translation>
    </message>
    <message>
        <source>My website can be found at %1</source>
        <extracomment>%1 is the web address, a link set after the words: keep it at their end.</extracomment>
        <translation>Mijn website vindt u op %1</translation>
    </message>
    <message>
        <source>I wrote this free program to provide a quick and simple way
to make an excellent drawstring bag for hauling anything you wish.</source>
        <translation>Ik schreef dit gratis programma om snel en eenvoudig een prima tas met trekkoord te maken, voor alles wat u wilt meenemen.</translation>
    </message>
    <message>
        <source>As with my other programs, I created this program to give
back to the kite community what I have received from it.   This
program is emailware.  Send me a message to let me know what
city and country you live in and if you wish, you can send a picture
of your bag!</source>
        <translation>Net als mijn andere programma&apos;s heb ik dit programma gemaakt om de vliegerwereld iets terug te geven van wat ik ervan heb gekregen. Dit programma is emailware. Stuur me een bericht met de stad en het land waar u woont en, als u wilt, een foto van uw tas!</translation>
    </message>
    <message>
        <source>If you have never sewn before, this is a great project to
tackle as your first sewing experience.  It will probably take one
hour to make your first bag, with the subsequent ones being made
in under 20 minutes.   The best thing to do is just jump into this and
follow the steps.</source>
        <translation>Als u nog nooit hebt genaaid, is dit een prima eerste naaiproject. Over uw eerste tas doet u waarschijnlijk een uur, de volgende maakt u in minder dan 20 minuten. Het beste is gewoon te beginnen en de stappen te volgen.</translation>
    </message>
    <message>
        <source>Kite flyers who sew,
all around the world</source>
        <translation>Vliegeraars die naaien,
over de hele wereld</translation>
    </message>
    <message>
        <source>Refer to the layout below to determine the size of rectangular material that you will
require to complete this project.  You can make your rectangle out of a single piece of
material or you can make something from the scraps that you have lying around.</source>
        <translation>In het knipschema hieronder ziet u hoe groot de rechthoek stof is die u voor dit project nodig hebt. U kunt de rechthoek uit één stuk stof knippen of in elkaar zetten van lapjes die u nog hebt liggen.</translation>
    </message>
    <message>
        <source>I will leave it up to you to determine what type and weight of fabric will be suitable for
your application.   The drawstring cord is typically ¼ inch in diameter.   If you are using a
drawstring that is significantly smaller or larger than this value then you may have to
adjust the top fold-over dimension.</source>
        <translation>Welke soort stof en welk stofgewicht geschikt zijn voor uw doel, laat ik aan u over. Het koord heeft meestal een diameter van ¼ inch (ca. 6 mm). Gebruikt u een koord dat duidelijk dunner of dikker is, dan moet u misschien de maat van de omslag bovenaan aanpassen.</translation>
    </message>
    <message>
        <source>Each side seam and bottom seam allowance = %1</source>
        <extracomment>%1 is the allowance with its unit, set after the caption: keep it at its end.</extracomment>
        <translation>Naadtoeslag per zijnaad en bodemnaad = %1</translation>
    </message>
    <message>
        <source>Top foldover seam allowance = %1</source>
        <extracomment>%1 is the allowance with its unit, set after the caption: keep it at its end.</extracomment>
        <translation>Naadtoeslag bovenkant = %1</translation>
    </message>
    <message>
        <source>This program automatically
adds the seam allowances.</source>
        <translation>Het programma telt de naadtoeslagen zelf op.</translation>
    </message>
    <message>
        <source>MATERIAL
REQUIRED</source>
        <translation>BENODIGDE
STOF</translation>
    </message>
    <message>
        <source>FINISHED BAG
(FLAT)</source>
        <translation>EINDMAAT
(PLAT)</translation>
    </message>
    <message>
        <source>FINISHED BAG
(PERSPECTIVE)</source>
        <translation>EINDMAAT
(PERSPECTIEF)</translation>
    </message>
    <message>
        <source>Drawstring Length = %1 %2</source>
        <extracomment>%1 is the cord&apos;s length and %2 its unit, both set after the caption: keep them at its end.</extracomment>
        <translation>Lengte koord = %1 %2</translation>
    </message>
    <message>
        <source>To give a professional look to the bag you can square off the bottom corners.   Depending
on how far from the corner you stitch, you will lose some volume inside the bag.</source>
        <translation>Voor een professionele afwerking kunt u de onderste hoeken afnaaien. Hoe verder van de hoek u stikt, hoe meer inhoud de tas verliest.</translation>
    </message>
    <message>
        <source>- turn bag 90° so that the side seam is facing up.  Flatten out the bag as shown.
You will notice that the two bottom corners of the bag will want to end in peaks.
Fold one peak up and fold the other flat (it will look like the jaws of an alligator).</source>
        <translation>- draai de tas 90° zodat de zijnaad boven ligt. Leg de tas plat zoals afgebeeld. De twee onderste hoeken van de tas vormen dan punten. Vouw de ene punt omhoog en leg de andere plat (het lijkt op de open bek van een alligator).</translation>
    </message>
    <message>
        <source>- sew a straight stitch across the dotted lines as shown.   When stitching the “top
jaw” make sure that the bottom and side seams are aligned one above the other.</source>
        <translation>- stik met een rechte steek over de stippellijnen zoals afgebeeld. Leg bij de ‘bovenkaak’ bodemnaad en zijnaad precies op elkaar.</translation>
    </message>
    <message>
        <source>- return to Step 8 to turn bag right side out.   The bag will now have squared off
corners.</source>
        <translation>- ga terug naar stap 8 om de tas naar de goede kant te keren. De tas heeft nu afgenaaide hoeken.</translation>
    </message>
    <message>
        <source>Fold top over %1 and straight stitch as shown.   Make sure that you do not
stitch through the drawstring!</source>
        <extracomment>%1 is the fold-over with its unit (3.0 cm), a word of the sentence.</extracomment>
        <translation>Vouw de bovenkant %1 om en stik met een rechte steek zoals afgebeeld. Let op dat u niet door het koord stikt!</translation>
    </message>
    <message>
        <source>Determine
midpoint of
width and fold in
half, with inside
of bag still
facing you.</source>
        <translation>Zoek het midden van de breedte en vouw dubbel, verkeerde kant nog naar u toe.</translation>
    </message>
    <message>
        <source>There is no
stitching
required in this
step.</source>
        <translation>In deze stap hoeft u niet te stikken.</translation>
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
        <translation>Begin bovenaan de tas en stik de verticale naad met een rechte steek. Hecht het bovenste (omgeslagen) deel extra stevig af, want daar komt de meeste kracht op. Let op dat u het koord niet meestikt!</translation>
    </message>
    <message>
        <source>Straight stitch
the bottom of
the bag.</source>
        <translation>Stik de bodem recht dicht.</translation>
    </message>
    <message>
        <source>If you wish to
square off the
bottom corners
see the optional
step then return
here.</source>
        <translation>Hoeken afnaaien? Volg eerst de optionele stap en ga dan hier verder.</translation>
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
        <translation>Pak de bodem vanbinnen vast en keer de tas naar de goede kant. Knoop vlak bij de tas beide koorden samen met een eenvoudige knoop.</translation>
    </message>
    <message>
        <source>Lay material so that top is away from you and inside of material is facing
up on table.</source>
        <translation>Leg de stof met de verkeerde kant naar boven op tafel, met de bovenkant van u af.</translation>
    </message>
    <message>
        <source>Fold top over %1 and straight stitch seam.  This gives you a double
thickness of material (for durability) where drawstring will slide.</source>
        <extracomment>%1 is the fold-over with its unit (3.0 cm), a word of the sentence.</extracomment>
        <translation>Vouw de bovenkant %1 om en stik de naad met een rechte steek. Zo ligt de stof dubbel (stevig) waar het koord glijdt.</translation>
    </message>
    <message>
        <source>Fold corners in at 45° angle and straight stitch vertical and horizontal seams.
You can combine Steps 2 and 3 into one step if you wish.</source>
        <translation>Vouw de hoeken onder 45° naar binnen en stik de verticale en horizontale naden met een rechte steek. U kunt stap 2 en 3 ook samen doen.</translation>
    </message>
    <message>
        <source>Determine middle of drawstring and middle of material width.  Straight stitch
the drawstring to the upper half of folded top.   This anchors the drawstring.</source>
        <translation>Bepaal het midden van koord en stofbreedte. Stik het koord met een rechte steek vast op de bovenste helft van de omslag. Zo zit het vast.</translation>
    </message>
    <message>
        <source>A, side seam</source>
        <extracomment>What a screen reader says for the letter A on the drawing.</extracomment>
        <translation>A, zijnaad</translation>
    </message>
    <message>
        <source>B, bottom seam</source>
        <translation>B, bodemnaad</translation>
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
        <translation>De pagina is naar de printer %1 verzonden.</translation>
    </message>
    <message>
        <source>The page was saved as %1.</source>
        <translation>De pagina is opgeslagen als %1.</translation>
    </message>
</context>
<context>
    <name>PrintSequence</name>
    <message>
        <source>There is no default printer, so the page was not printed.
Set up a printer in your system settings and try again.</source>
        <translation>Er is geen standaardprinter ingesteld, dus de pagina is niet afgedrukt.
Stel een printer in via uw systeeminstellingen en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No printing system is running, so the page was not printed.
Set up a printer in your system settings and try again.</source>
        <translation>Er draait geen afdruksysteem, dus de pagina is niet afgedrukt.
Stel een printer in via uw systeeminstellingen en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The printing support of this installation is missing, so the page was not printed.
Reinstall Zarvo Kite Bag to print.</source>
        <translation>De afdrukondersteuning van deze installatie ontbreekt, dus de pagina is niet afgedrukt.
Installeer Zarvo Kite Bag opnieuw om te kunnen afdrukken.</translation>
    </message>
    <message>
        <source>The page could not be printed on %1.</source>
        <translation>De pagina kon niet worden afgedrukt op printer %1.</translation>
    </message>
    <message>
        <source>The printing system did not answer, so the page was not printed.
Try again later.</source>
        <translation>Het afdruksysteem reageerde niet, dus de pagina is niet afgedrukt.
Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The page was sent, but the printing system did not answer.
It may still print once the printing system answers again, so look at the printer before you print the page again.</source>
        <translation>De pagina is verzonden, maar het afdruksysteem reageerde niet.
Mogelijk wordt de pagina alsnog afgedrukt zodra het afdruksysteem weer reageert. Kijk dus eerst bij de printer voordat u de pagina opnieuw afdrukt.</translation>
    </message>
    <message>
        <source>Zarvo Kite Bag</source>
        <translation>Zarvo Kite Bag</translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <translation>U kunt de pagina in plaats daarvan als PDF-bestand opslaan.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Opslaan als PDF…</translation>
    </message>
    <message>
        <source>The page could not be saved as %1:
%2</source>
        <translation>De pagina kon niet worden opgeslagen als %1:
%2</translation>
    </message>
</context>
<context>
    <name>ScreenReaderText</name>
    <message>
        <source>Page text</source>
        <translation>Paginatekst</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>Save the page as a PDF file</source>
        <translation>Pagina opslaan als PDF-bestand</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TypedNumberEntry</name>
    <message>
        <source>%1, the largest</source>
        <comment>a slider&apos;s value typed too large</comment>
        <translation>%1, de hoogste waarde</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <comment>a slider&apos;s value typed too small</comment>
        <translation>%1, de laagste waarde</translation>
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
        <translation>in.</translation>
    </message>
</context>
</TS>
