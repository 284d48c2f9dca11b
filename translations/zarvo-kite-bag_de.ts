<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutText</name>
    <message>
        <source>Zarvo Kite Bag Calculator beta Version </source>
        <translation>Zarvo Kite Bag Rechner, Beta-Version </translation>
    </message>
    <message>
        <source>Written in C++ with Qt </source>
        <translation>Geschrieben in C++ mit Qt </translation>
    </message>
    <message>
        <source>April 19, 2004</source>
        <extracomment>The date of the program&apos;s first version, as your language writes a date.</extracomment>
        <translation>19. April 2004</translation>
    </message>
    <message>
        <source>If you use this program then send me an email to</source>
        <translation>Wenn Sie dieses Programm nutzen, schicken Sie mir eine E-Mail und</translation>
    </message>
    <message>
        <source>let me know in which city &amp; country you live.</source>
        <translation>verraten Sie mir, in welcher Stadt &amp; welchem Land Sie leben.</translation>
    </message>
</context>
<context>
    <name>AccessibleSlider</name>
    <message>
        <source>Whole numbers from %1 to %2.</source>
        <translation>Ganze Zahlen von %1 bis %2.</translation>
    </message>
</context>
<context>
    <name>LabelDesign</name>
    <message>
        <source>DIAMETER OF OPENING</source>
        <translation>Ø DER ÖFFNUNG</translation>
    </message>
    <message>
        <source>Diameter of opening</source>
        <translation>Durchmesser der Öffnung</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>LÄNGE</translation>
    </message>
    <message>
        <source>Bag length</source>
        <translation>Beutellänge</translation>
    </message>
    <message>
        <source>INTRODUCTION</source>
        <extracomment>A page button of the main window, and the page&apos;s title.</extracomment>
        <translation>EINFÜHRUNG</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>ZUSCHNITT</translation>
    </message>
    <message>
        <source>STEPS 1 - 4</source>
        <translation>SCHRITTE 1 - 4</translation>
    </message>
    <message>
        <source>STEPS 5 - 8</source>
        <translation>SCHRITTE 5 - 8</translation>
    </message>
    <message>
        <source>SQUARE END (Optional)</source>
        <extracomment>The page button of the optional page on squaring the bag&apos;s bottom corners.</extracomment>
        <translation>ECKEN ABNÄHEN (optional)</translation>
    </message>
    <message>
        <source>PRINT</source>
        <extracomment>The button that prints the page, in a small box: one short word.</extracomment>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>1.0 cm</source>
        <extracomment>An allowance with its unit, shown until the user picks a unit system: write the number as your language does (1,0 cm).</extracomment>
        <translation>1,0 cm</translation>
    </message>
    <message>
        <source>Side and bottom seam allowance</source>
        <translation>Nahtzugabe an Seiten- und Bodennaht</translation>
    </message>
    <message>
        <source>4.5 cm</source>
        <extracomment>An allowance with its unit, shown until the user picks a unit system.</extracomment>
        <translation>4,5 cm</translation>
    </message>
    <message>
        <source>Top fold-over seam allowance</source>
        <translation>Nahtzugabe für den oberen Umschlag</translation>
    </message>
    <message>
        <source>WIDTH =</source>
        <extracomment>A caption before a value in a narrow column: keep it as short as the English.</extracomment>
        <translation>BREITE =</translation>
    </message>
    <message>
        <source>Material width</source>
        <translation>Stoffbreite</translation>
    </message>
    <message>
        <source>LENGTH =</source>
        <extracomment>A caption before a value in a narrow column: keep it as short as the English.</extracomment>
        <translation>LÄNGE =</translation>
    </message>
    <message>
        <source>Material length</source>
        <translation>Stofflänge</translation>
    </message>
    <message>
        <source>Finished bag width laid flat</source>
        <translation>Breite des fertigen Beutels, flach gelegt</translation>
    </message>
    <message>
        <source>Finished bag length laid flat</source>
        <translation>Länge des fertigen Beutels, flach gelegt</translation>
    </message>
    <message>
        <source>DIAMETER =</source>
        <extracomment>A caption before the finished bag&apos;s diameter, in a narrow column.</extracomment>
        <translation>Ø =</translation>
    </message>
    <message>
        <source>Finished bag diameter</source>
        <translation>Durchmesser des fertigen Beutels</translation>
    </message>
    <message>
        <source>Finished bag length</source>
        <translation>Länge des fertigen Beutels</translation>
    </message>
    <message>
        <source>Drawstring length</source>
        <translation>Kordellänge</translation>
    </message>
    <message>
        <source>STEPS 1 TO 4</source>
        <translation>SCHRITTE 1 BIS 4</translation>
    </message>
    <message>
        <source>3.0 cm </source>
        <extracomment>The fold-over with its unit, shown until the user picks a unit system; keep the blank at its end.</extracomment>
        <translation>3,0 cm </translation>
    </message>
    <message>
        <source>Top fold-over</source>
        <translation>Oberer Umschlag</translation>
    </message>
    <message>
        <source>Folded corner</source>
        <translation>Eingeschlagene Ecke</translation>
    </message>
    <message>
        <source>Right corner seam to middle</source>
        <translation>Von der rechten Eckennaht bis zur Mitte</translation>
    </message>
    <message>
        <source>Left corner seam to middle</source>
        <translation>Von der linken Eckennaht bis zur Mitte</translation>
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
        <translation>Zweiter oberer Umschlag</translation>
    </message>
    <message>
        <source>STEPS 5 TO 8</source>
        <translation>SCHRITTE 5 BIS 8</translation>
    </message>
    <message>
        <source>1.5 cm</source>
        <translation>1,5 cm</translation>
    </message>
    <message>
        <source>SQUARED BAG ENDS</source>
        <translation>BODEN MIT ABGENÄHTEN ECKEN</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Material to cut %1 by %2 %5, finished bag %3 by %4 %5, drawstring %6 %5</source>
        <translation>Zuschnitt %1 mal %2 %5, fertiger Beutel %3 mal %4 %5, Kordel %6 %5</translation>
    </message>
    <message>
        <source>Zarvo Kite Bag</source>
        <translation>Zarvo Kite Bag</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Five finished drawstring bags on a cutting mat</source>
        <translation>Fünf fertige Kordelbeutel auf einer Schneidematte</translation>
    </message>
    <message>
        <source>Diameter of opening</source>
        <translation>Durchmesser der Öffnung</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Metric Units</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial Units</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Diameter %1 %3, length %2 %3</source>
        <translation>Durchmesser %1 %3, Länge %2 %3</translation>
    </message>
    <message>
        <source>About Zarvo Kite Bag Calculator</source>
        <translation>Über den Zarvo Kite Bag Rechner</translation>
    </message>
    <message>
        <source>This page has nothing to print.</source>
        <translation>Diese Seite enthält nichts zum Drucken.</translation>
    </message>
</context>
<context>
    <name>PageContent</name>
    <message>
        <source>Drawing: the rectangle of material to cut, the finished bag laid flat and the finished bag in perspective, side by side to one scale under their headings.</source>
        <translation>Zeichnung: das zuzuschneidende Stoffrechteck, die flach liegende fertige Tasche und die fertige Tasche perspektivisch, nebeneinander im selben Maßstab unter ihren Überschriften.</translation>
    </message>
    <message>
        <source>Drawing: the material laid inside up with its width marked, then its top folded over and stitched, its top corners folded in and stitched, and the drawstring stitched to the fold at the middle of the width.</source>
        <translation>Zeichnung: der Stoff mit der linken Seite nach oben und markierter Breite, dann der obere Rand umgeschlagen und abgesteppt, die oberen Ecken eingeschlagen und abgesteppt und die Kordel in der Mitte der Breite am Umschlag festgenäht.</translation>
    </message>
    <message>
        <source>Drawing: the top folded over the drawstring a second time and stitched, then the material folded in half, its side and bottom seams stitched, and the bag turned right side out with the two drawstring ends knotted.</source>
        <translation>Zeichnung: der obere Rand ein zweites Mal über die Kordel umgeschlagen und abgesteppt, dann der Stoff zur Hälfte gefaltet, Seiten- und Bodennaht genäht und die Tasche auf rechts gewendet, die beiden Kordelenden verknotet.</translation>
    </message>
    <message>
        <source>Drawing: the bag laid flat with its side seam A on top and one bottom peak folded up over the other like an alligator&apos;s jaws, a seam stitched across each jaw beside the bottom seam B.</source>
        <translation>Zeichnung: die flach liegende Tasche mit der Seitennaht A oben, eine Bodenspitze wie das Maul eines Alligators über die andere hochgeklappt, und über jede Spitze neben der Bodennaht B eine Quernaht.</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>RED = OUTSIDE OF BAG</source>
        <translation>ROT = AUSSENSEITE</translation>
    </message>
    <message>
        <source>BLUE = INSIDE OF BAG</source>
        <translation>BLAU = INNENSEITE</translation>
    </message>
    <message>
        <source>STEP %1</source>
        <extracomment>The heading of a step&apos;s instructions; %1 is the step&apos;s number.</extracomment>
        <translation>SCHRITT %1</translation>
    </message>
    <message>
        <source>Immediately after Step 7 do the following:</source>
        <translation>Direkt nach Schritt 7 so vorgehen:</translation>
    </message>
    <message>
        <source>A = Side Seam</source>
        <extracomment>The key to the letter A on the drawing: the letter must be the one the drawing shows.</extracomment>
        <translation>A = Seitennaht</translation>
    </message>
    <message>
        <source>B = Bottom Seam</source>
        <translation>B = Bodennaht</translation>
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
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>TOP OF BAG</source>
        <translation>OBERKANTE</translation>
    </message>
    <message>
        <source>My website can be found at %1</source>
        <extracomment>%1 is the web address, a link set after the words: keep it at their end.</extracomment>
        <translation>Meine Website: %1</translation>
    </message>
    <message>
        <source>I wrote this free program to provide a quick and simple way
to make an excellent drawstring bag for hauling anything you wish.</source>
        <translation>Ich schrieb dieses Gratisprogramm, damit Sie schnell und einfach einen tollen Kordelbeutel für alles Mögliche nähen können.</translation>
    </message>
    <message>
        <source>As with my other programs, I created this program to give
back to the kite community what I have received from it.   This
program is emailware.  Send me a message to let me know what
city and country you live in and if you wish, you can send a picture
of your bag!</source>
        <translation>Wie mit meinen anderen Programmen möchte ich auch mit diesem der Drachenszene etwas von dem zurückgeben, was ich von ihr bekommen habe. Das Programm ist Emailware: Schreiben Sie mir, in welcher Stadt und welchem Land Sie leben, und schicken Sie mir gern ein Foto Ihres Beutels!</translation>
    </message>
    <message>
        <source>If you have never sewn before, this is a great project to
tackle as your first sewing experience.  It will probably take one
hour to make your first bag, with the subsequent ones being made
in under 20 minutes.   The best thing to do is just jump into this and
follow the steps.</source>
        <translation>Wenn Sie noch nie genäht haben, ist dies ein ideales erstes Nähprojekt. Für den ersten Beutel brauchen Sie wohl eine Stunde, jeder weitere ist in unter 20 Minuten fertig. Am besten fangen Sie einfach an und folgen den Schritten.</translation>
    </message>
    <message>
        <source>Kite flyers who sew,
all around the world</source>
        <translation>Nähende Drachenflieger
in aller Welt</translation>
    </message>
    <message>
        <source>Refer to the layout below to determine the size of rectangular material that you will
require to complete this project.  You can make your rectangle out of a single piece of
material or you can make something from the scraps that you have lying around.</source>
        <translation>Im Zuschnitt unten sehen Sie, wie groß das Stoffrechteck für dieses Projekt sein muss. Sie können es aus einem einzigen Stück Stoff zuschneiden oder aus Stoffresten zusammensetzen, die Sie noch liegen haben.</translation>
    </message>
    <message>
        <source>I will leave it up to you to determine what type and weight of fabric will be suitable for
your application.   The drawstring cord is typically ¼ inch in diameter.   If you are using a
drawstring that is significantly smaller or larger than this value then you may have to
adjust the top fold-over dimension.</source>
        <translation>Welche Stoffart und welches Stoffgewicht zu Ihrem Zweck passen, überlasse ich Ihnen. Die Kordel hat meist einen Durchmesser von ¼ Zoll (ca. 6 mm). Ist Ihre Kordel deutlich dünner oder dicker, müssen Sie eventuell das Maß des oberen Umschlags anpassen.</translation>
    </message>
    <message>
        <source>Each side seam and bottom seam allowance = %1</source>
        <extracomment>%1 is the allowance with its unit, set after the caption: keep it at its end.</extracomment>
        <translation>Nahtzugabe je Seiten- und Bodennaht = %1</translation>
    </message>
    <message>
        <source>Top foldover seam allowance = %1</source>
        <extracomment>%1 is the allowance with its unit, set after the caption: keep it at its end.</extracomment>
        <translation>Nahtzugabe oben = %1</translation>
    </message>
    <message>
        <source>This program automatically
adds the seam allowances.</source>
        <translation>Das Programm rechnet die Nahtzugaben selbst hinzu.</translation>
    </message>
    <message>
        <source>MATERIAL
REQUIRED</source>
        <translation>BENÖTIGTER
STOFF</translation>
    </message>
    <message>
        <source>FINISHED BAG
(FLAT)</source>
        <translation>FERTIGMASS
(FLACH)</translation>
    </message>
    <message>
        <source>FINISHED BAG
(PERSPECTIVE)</source>
        <translation>FERTIGMASS
(PERSPEKTIVE)</translation>
    </message>
    <message>
        <source>Drawstring Length = %1 %2</source>
        <extracomment>%1 is the cord&apos;s length and %2 its unit, both set after the caption: keep them at its end.</extracomment>
        <translation>Kordellänge = %1 %2</translation>
    </message>
    <message>
        <source>To give a professional look to the bag you can square off the bottom corners.   Depending
on how far from the corner you stitch, you will lose some volume inside the bag.</source>
        <translation>Für einen professionellen Look können Sie die unteren Ecken abnähen. Je nachdem, wie weit von der Ecke entfernt Sie nähen, verliert der Beutel etwas an Volumen.</translation>
    </message>
    <message>
        <source>- turn bag 90° so that the side seam is facing up.  Flatten out the bag as shown.
You will notice that the two bottom corners of the bag will want to end in peaks.
Fold one peak up and fold the other flat (it will look like the jaws of an alligator).</source>
        <translation>- Beutel um 90° drehen, sodass die Seitennaht oben liegt, und wie gezeigt flach ausbreiten. Die beiden unteren Ecken bilden Spitzen. Eine Spitze hochklappen, die andere flach legen (wie ein offenes Krokodilmaul).</translation>
    </message>
    <message>
        <source>- sew a straight stitch across the dotted lines as shown.   When stitching the “top
jaw” make sure that the bottom and side seams are aligned one above the other.</source>
        <translation>- wie gezeigt mit Geradstich auf den gestrichelten Linien nähen. Beim „Oberkiefer“ Boden- und Seitennaht genau übereinanderlegen.</translation>
    </message>
    <message>
        <source>- return to Step 8 to turn bag right side out.   The bag will now have squared off
corners.</source>
        <translation>- zurück zu Schritt 8 und den Beutel auf rechts wenden. Jetzt hat der Beutel abgenähte Ecken.</translation>
    </message>
    <message>
        <source>Fold top over %1 and straight stitch as shown.   Make sure that you do not
stitch through the drawstring!</source>
        <extracomment>%1 is the fold-over with its unit (3.0 cm), a word of the sentence.</extracomment>
        <translation>Oberkante %1 umschlagen und wie gezeigt mit Geradstich absteppen. Dabei nicht durch die Kordel nähen!</translation>
    </message>
    <message>
        <source>Determine
midpoint of
width and fold in
half, with inside
of bag still
facing you.</source>
        <translation>Mitte der Breite bestimmen und zur Hälfte falten, die linke Stoffseite zeigt weiter zu Ihnen.</translation>
    </message>
    <message>
        <source>There is no
stitching
required in this
step.</source>
        <translation>In diesem Schritt wird nicht genäht.</translation>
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
        <translation>Oben am Beutel beginnend die senkrechte Naht mit Geradstich nähen und am Umschlag gut verriegeln, denn dort ist die Belastung am größten. Die Kordel nicht mitnähen!</translation>
    </message>
    <message>
        <source>Straight stitch
the bottom of
the bag.</source>
        <translation>Boden mit Geradstich zunähen.</translation>
    </message>
    <message>
        <source>If you wish to
square off the
bottom corners
see the optional
step then return
here.</source>
        <translation>Für abgenähte Ecken erst den optionalen Schritt machen, dann hier weiter.</translation>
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
        <translation>In den Beutel greifen, Boden fassen und auf rechts wenden. Nah am Beutel beide Kordeln mit einem einfachen Knoten verknoten.</translation>
    </message>
    <message>
        <source>Lay material so that top is away from you and inside of material is facing
up on table.</source>
        <translation>Stoff mit der linken Seite nach oben auf den Tisch legen, die Oberkante von Ihnen weg.</translation>
    </message>
    <message>
        <source>Fold top over %1 and straight stitch seam.  This gives you a double
thickness of material (for durability) where drawstring will slide.</source>
        <extracomment>%1 is the fold-over with its unit (3.0 cm), a word of the sentence.</extracomment>
        <translation>Oberkante %1 umschlagen und mit Geradstich absteppen. So liegt der Stoff dort, wo die Kordel gleitet, doppelt (für mehr Haltbarkeit).</translation>
    </message>
    <message>
        <source>Fold corners in at 45° angle and straight stitch vertical and horizontal seams.
You can combine Steps 2 and 3 into one step if you wish.</source>
        <translation>Ecken im 45°-Winkel einschlagen, senkrechte und waagerechte Nähte mit Geradstich nähen. Schritt 2 und 3 lassen sich auch zusammenfassen.</translation>
    </message>
    <message>
        <source>Determine middle of drawstring and middle of material width.  Straight stitch
the drawstring to the upper half of folded top.   This anchors the drawstring.</source>
        <translation>Mitte von Kordel und Stoffbreite bestimmen. Kordel mit Geradstich an der oberen Hälfte des Umschlags festnähen. So ist sie verankert.</translation>
    </message>
    <message>
        <source>A, side seam</source>
        <extracomment>What a screen reader says for the letter A on the drawing.</extracomment>
        <translation>A, Seitennaht</translation>
    </message>
    <message>
        <source>B, bottom seam</source>
        <translation>B, Bodennaht</translation>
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
        <translation>Die Seite wurde an den Drucker %1 gesendet.</translation>
    </message>
    <message>
        <source>The page was saved as %1.</source>
        <translation>Die Seite wurde als %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>PrintSequence</name>
    <message>
        <source>There is no default printer, so the page was not printed.
Set up a printer in your system settings and try again.</source>
        <translation>Es ist kein Standarddrucker eingerichtet, daher wurde die Seite nicht gedruckt.
Richten Sie in den Systemeinstellungen einen Drucker ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No printing system is running, so the page was not printed.
Set up a printer in your system settings and try again.</source>
        <translation>Es läuft kein Drucksystem, daher wurde die Seite nicht gedruckt.
Richten Sie in den Systemeinstellungen einen Drucker ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The printing support of this installation is missing, so the page was not printed.
Reinstall Zarvo Kite Bag to print.</source>
        <translation>Dieser Installation fehlt die Druckunterstützung, daher wurde die Seite nicht gedruckt.
Installieren Sie Zarvo Kite Bag erneut, um drucken zu können.</translation>
    </message>
    <message>
        <source>The page could not be printed on %1.</source>
        <translation>Die Seite konnte nicht auf dem Drucker %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>The printing system did not answer, so the page was not printed.
Try again later.</source>
        <translation>Das Drucksystem hat nicht geantwortet, daher wurde die Seite nicht gedruckt.
Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The page was sent, but the printing system did not answer.
It may still print once the printing system answers again, so look at the printer before you print the page again.</source>
        <translation>Die Seite wurde gesendet, aber das Drucksystem hat nicht geantwortet.
Sie wird möglicherweise noch gedruckt, sobald das Drucksystem wieder antwortet. Sehen Sie daher am Drucker nach, bevor Sie die Seite noch einmal drucken.</translation>
    </message>
    <message>
        <source>Zarvo Kite Bag</source>
        <translation>Zarvo Kite Bag</translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <translation>Sie können die Seite stattdessen als PDF-Datei speichern.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern …</translation>
    </message>
    <message>
        <source>The page could not be saved as %1:
%2</source>
        <translation>Die Seite konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>ScreenReaderText</name>
    <message>
        <source>Page text</source>
        <translation>Seitentext</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>Save the page as a PDF file</source>
        <translation>Seite als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TypedNumberEntry</name>
    <message>
        <source>%1, the largest</source>
        <comment>a slider&apos;s value typed too large</comment>
        <translation>%1, der Höchstwert</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <comment>a slider&apos;s value typed too small</comment>
        <translation>%1, der Mindestwert</translation>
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
        <translation>Zoll</translation>
    </message>
</context>
</TS>
