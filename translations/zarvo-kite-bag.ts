<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AboutText</name>
    <message>
        <source>Zarvo Kite Bag Calculator beta Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written in C++ with Qt </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April 19, 2004</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you use this program then send me an email to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>let me know in which city &amp; country you live.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessibleSlider</name>
    <message>
        <source>Whole numbers from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelDesign</name>
    <message>
        <source>DIAMETER OF OPENING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter of opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bag length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTRODUCTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEPS 1 - 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEPS 5 - 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQUARE END (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.0 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side and bottom seam allowance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.5 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top fold-over seam allowance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIDTH =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LENGTH =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished bag width laid flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished bag length laid flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIAMETER =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished bag diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished bag length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawstring length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEPS 1 TO 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.0 cm </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top fold-over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folded corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right corner seam to middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left corner seam to middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.0 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 cm </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second top fold-over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEPS 5 TO 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQUARED BAG ENDS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Material to cut %1 by %2 %5, finished bag %3 by %4 %5, drawstring %6 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zarvo Kite Bag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five finished drawstring bags on a cutting mat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter of opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter %1 %3, length %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zarvo Kite Bag Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page has nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>RED = OUTSIDE OF BAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLUE = INSIDE OF BAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immediately after Step 7 do the following:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A = Side Seam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B = Bottom Seam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOP OF BAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My website can be found at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I wrote this free program to provide a quick and simple way
to make an excellent drawstring bag for hauling anything you wish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As with my other programs, I created this program to give
back to the kite community what I have received from it.   This
program is emailware.  Send me a message to let me know what
city and country you live in and if you wish, you can send a picture
of your bag!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have never sewn before, this is a great project to
tackle as your first sewing experience.  It will probably take one
hour to make your first bag, with the subsequent ones being made
in under 20 minutes.   The best thing to do is just jump into this and
follow the steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kite flyers who sew,
all around the world</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer to the layout below to determine the size of rectangular material that you will
require to complete this project.  You can make your rectangle out of a single piece of
material or you can make something from the scraps that you have lying around.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I will leave it up to you to determine what type and weight of fabric will be suitable for
your application.   The drawstring cord is typically ¼ inch in diameter.   If you are using a
drawstring that is significantly smaller or larger than this value then you may have to
adjust the top fold-over dimension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each side seam and bottom seam allowance = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top foldover seam allowance = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program automatically
adds the seam allowances.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATERIAL
REQUIRED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FINISHED BAG
(FLAT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FINISHED BAG
(PERSPECTIVE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawstring Length = %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To give a professional look to the bag you can square off the bottom corners.   Depending
on how far from the corner you stitch, you will lose some volume inside the bag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- turn bag 90° so that the side seam is facing up.  Flatten out the bag as shown.
You will notice that the two bottom corners of the bag will want to end in peaks.
Fold one peak up and fold the other flat (it will look like the jaws of an alligator).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- sew a straight stitch across the dotted lines as shown.   When stitching the “top
jaw” make sure that the bottom and side seams are aligned one above the other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- return to Step 8 to turn bag right side out.   The bag will now have squared off
corners.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold top over %1 and straight stitch as shown.   Make sure that you do not
stitch through the drawstring!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine
midpoint of
width and fold in
half, with inside
of bag still
facing you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no
stitching
required in this
step.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight stitch
the bottom of
the bag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you wish to
square off the
bottom corners
see the optional
step then return
here.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay material so that top is away from you and inside of material is facing
up on table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold top over %1 and straight stitch seam.  This gives you a double
thickness of material (for durability) where drawstring will slide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold corners in at 45° angle and straight stitch vertical and horizontal seams.
You can combine Steps 2 and 3 into one step if you wish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine middle of drawstring and middle of material width.  Straight stitch
the drawstring to the upper half of folded top.   This anchors the drawstring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A, side seam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B, bottom seam</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageWindow</name>
    <message>
        <source>Zarvo Kite Bag - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page was sent to the printer %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page was saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintSequence</name>
    <message>
        <source>There is no default printer, so the page was not printed.
Set up a printer in your system settings and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printing system is running, so the page was not printed.
Set up a printer in your system settings and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printing support of this installation is missing, so the page was not printed.
Reinstall Zarvo Kite Bag to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be printed on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printing system did not answer, so the page was not printed.
Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page was sent, but the printing system did not answer.
It may still print once the printing system answers again, so look at the printer before you print the page again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zarvo Kite Bag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be saved as %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenReaderText</name>
    <message>
        <source>Page text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>Save the page as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypedNumberEntry</name>
    <message>
        <source>%1, the largest</source>
        <comment>a slider&apos;s value typed too large</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <comment>a slider&apos;s value typed too small</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
