<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutText</name>
    <message>
        <source>Zarvo Kite Bag Calculator beta Version </source>
        <translation>Calculadora Zarvo Kite Bag, versión beta </translation>
    </message>
    <message>
        <source>Written in C++ with Qt </source>
        <translation>Escrito en C++ con Qt </translation>
    </message>
    <message>
        <source>April 19, 2004</source>
        <extracomment>The date of the program&apos;s first version, as your language writes a date.</extracomment>
        <translation>19 de abril de 2004</translation>
    </message>
    <message>
        <source>If you use this program then send me an email to</source>
        <translation>Si usa este programa, envíeme un correo electrónico para</translation>
    </message>
    <message>
        <source>let me know in which city &amp; country you live.</source>
        <translation>contarme en qué ciudad y país vive.</translation>
    </message>
</context>
<context>
    <name>AccessibleSlider</name>
    <message>
        <source>Whole numbers from %1 to %2.</source>
        <translation>Números enteros de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>LabelDesign</name>
    <message>
        <source>DIAMETER OF OPENING</source>
        <translation>DIÁMETRO DE LA BOCA</translation>
    </message>
    <message>
        <source>Diameter of opening</source>
        <translation>Diámetro de la boca</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>LARGO</translation>
    </message>
    <message>
        <source>Bag length</source>
        <translation>Largo de la bolsa</translation>
    </message>
    <message>
        <source>INTRODUCTION</source>
        <extracomment>A page button of the main window, and the page&apos;s title.</extracomment>
        <translation>INTRODUCCIÓN</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>ESQUEMA DE CORTE</translation>
    </message>
    <message>
        <source>STEPS 1 - 4</source>
        <translation>PASOS 1 - 4</translation>
    </message>
    <message>
        <source>STEPS 5 - 8</source>
        <translation>PASOS 5 - 8</translation>
    </message>
    <message>
        <source>SQUARE END (Optional)</source>
        <extracomment>The page button of the optional page on squaring the bag&apos;s bottom corners.</extracomment>
        <translation>BASE CUADRADA (opcional)</translation>
    </message>
    <message>
        <source>PRINT</source>
        <extracomment>The button that prints the page, in a small box: one short word.</extracomment>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>1.0 cm</source>
        <extracomment>An allowance with its unit, shown until the user picks a unit system: write the number as your language does (1,0 cm).</extracomment>
        <translation>1,0 cm</translation>
    </message>
    <message>
        <source>Side and bottom seam allowance</source>
        <translation>Margen de costura lateral e inferior</translation>
    </message>
    <message>
        <source>4.5 cm</source>
        <extracomment>An allowance with its unit, shown until the user picks a unit system.</extracomment>
        <translation>4,5 cm</translation>
    </message>
    <message>
        <source>Top fold-over seam allowance</source>
        <translation>Margen de costura del doblez superior</translation>
    </message>
    <message>
        <source>WIDTH =</source>
        <extracomment>A caption before a value in a narrow column: keep it as short as the English.</extracomment>
        <translation>ANCHO =</translation>
    </message>
    <message>
        <source>Material width</source>
        <translation>Ancho de la tela</translation>
    </message>
    <message>
        <source>LENGTH =</source>
        <extracomment>A caption before a value in a narrow column: keep it as short as the English.</extracomment>
        <translation>LARGO =</translation>
    </message>
    <message>
        <source>Material length</source>
        <translation>Largo de la tela</translation>
    </message>
    <message>
        <source>Finished bag width laid flat</source>
        <translation>Ancho de la bolsa terminada, en plano</translation>
    </message>
    <message>
        <source>Finished bag length laid flat</source>
        <translation>Largo de la bolsa terminada, en plano</translation>
    </message>
    <message>
        <source>DIAMETER =</source>
        <extracomment>A caption before the finished bag&apos;s diameter, in a narrow column.</extracomment>
        <translation>DIÁMETRO =</translation>
    </message>
    <message>
        <source>Finished bag diameter</source>
        <translation>Diámetro de la bolsa terminada</translation>
    </message>
    <message>
        <source>Finished bag length</source>
        <translation>Largo de la bolsa terminada</translation>
    </message>
    <message>
        <source>Drawstring length</source>
        <translation>Largo del cordón</translation>
    </message>
    <message>
        <source>STEPS 1 TO 4</source>
        <translation>PASOS 1 A 4</translation>
    </message>
    <message>
        <source>3.0 cm </source>
        <extracomment>The fold-over with its unit, shown until the user picks a unit system; keep the blank at its end.</extracomment>
        <translation>3,0 cm </translation>
    </message>
    <message>
        <source>Top fold-over</source>
        <translation>Doblez superior</translation>
    </message>
    <message>
        <source>Folded corner</source>
        <translation>Esquina doblada</translation>
    </message>
    <message>
        <source>Right corner seam to middle</source>
        <translation>De la costura de la esquina derecha al centro</translation>
    </message>
    <message>
        <source>Left corner seam to middle</source>
        <translation>De la costura de la esquina izquierda al centro</translation>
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
        <translation>Segundo doblez superior</translation>
    </message>
    <message>
        <source>STEPS 5 TO 8</source>
        <translation>PASOS 5 A 8</translation>
    </message>
    <message>
        <source>1.5 cm</source>
        <translation>1,5 cm</translation>
    </message>
    <message>
        <source>SQUARED BAG ENDS</source>
        <translation>BOLSA CON BASE CUADRADA</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Material to cut %1 by %2 %5, finished bag %3 by %4 %5, drawstring %6 %5</source>
        <translation>Tela que cortar %1 por %2 %5, bolsa terminada %3 por %4 %5, cordón %6 %5</translation>
    </message>
    <message>
        <source>Zarvo Kite Bag</source>
        <translation>Zarvo Kite Bag</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Five finished drawstring bags on a cutting mat</source>
        <translation>Cinco bolsas con cordón terminadas sobre una base de corte</translation>
    </message>
    <message>
        <source>Diameter of opening</source>
        <translation>Diámetro de la boca</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Metric Units</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial Units</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Diameter %1 %3, length %2 %3</source>
        <translation>Diámetro %1 %3, largo %2 %3</translation>
    </message>
    <message>
        <source>About Zarvo Kite Bag Calculator</source>
        <translation>Acerca de la calculadora Zarvo Kite Bag</translation>
    </message>
    <message>
        <source>This page has nothing to print.</source>
        <translation>Esta página no tiene nada que imprimir.</translation>
    </message>
</context>
<context>
    <name>PageContent</name>
    <message>
        <source>Drawing: the rectangle of material to cut, the finished bag laid flat and the finished bag in perspective, side by side to one scale under their headings.</source>
        <translation>Dibujo: el rectángulo de tela que hay que cortar, la bolsa terminada plana y la bolsa terminada en perspectiva, una junto a otra a la misma escala bajo sus títulos.</translation>
    </message>
    <message>
        <source>Drawing: the material laid inside up with its width marked, then its top folded over and stitched, its top corners folded in and stitched, and the drawstring stitched to the fold at the middle of the width.</source>
        <translation>Dibujo: la tela con el revés hacia arriba y su ancho marcado, luego el borde superior doblado y cosido, las esquinas superiores dobladas hacia dentro y cosidas, y el cordón cosido al doblez en el centro del ancho.</translation>
    </message>
    <message>
        <source>Drawing: the top folded over the drawstring a second time and stitched, then the material folded in half, its side and bottom seams stitched, and the bag turned right side out with the two drawstring ends knotted.</source>
        <translation>Dibujo: el borde superior doblado una segunda vez sobre el cordón y cosido, luego la tela doblada por la mitad, las costuras lateral e inferior cosidas y la bolsa vuelta del derecho con los dos extremos del cordón anudados.</translation>
    </message>
    <message>
        <source>Drawing: the bag laid flat with its side seam A on top and one bottom peak folded up over the other like an alligator&apos;s jaws, a seam stitched across each jaw beside the bottom seam B.</source>
        <translation>Dibujo: la bolsa plana con la costura lateral A arriba y una punta del fondo doblada sobre la otra como las fauces de un caimán, con una costura cosida a través de cada punta junto a la costura inferior B.</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>RED = OUTSIDE OF BAG</source>
        <translation>ROJO = EXTERIOR</translation>
    </message>
    <message>
        <source>BLUE = INSIDE OF BAG</source>
        <translation>AZUL = INTERIOR</translation>
    </message>
    <message>
        <source>STEP %1</source>
        <extracomment>The heading of a step&apos;s instructions; %1 is the step&apos;s number.</extracomment>
        <translation>PASO %1</translation>
    </message>
    <message>
        <source>Immediately after Step 7 do the following:</source>
        <translation>Justo después del paso 7, haga lo siguiente:</translation>
    </message>
    <message>
        <source>A = Side Seam</source>
        <extracomment>The key to the letter A on the drawing: the letter must be the one the drawing shows.</extracomment>
        <translation>A = Costura lateral</translation>
    </message>
    <message>
        <source>B = Bottom Seam</source>
        <translation>B = Costura inferior</translation>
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
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>TOP OF BAG</source>
        <translation>ARRIBA</translation>
    </message>
    <message>
        <source>My website can be found at %1</source>
        <extracomment>%1 is the web address, a link set after the words: keep it at their end.</extracomment>
        <translation>Encontrará mi sitio web en %1</translation>
    </message>
    <message>
        <source>I wrote this free program to provide a quick and simple way
to make an excellent drawstring bag for hauling anything you wish.</source>
        <translation>Escribí este programa gratuito para hacer de forma rápida y sencilla una excelente bolsa con cordón para llevar lo que quiera.</translation>
    </message>
    <message>
        <source>As with my other programs, I created this program to give
back to the kite community what I have received from it.   This
program is emailware.  Send me a message to let me know what
city and country you live in and if you wish, you can send a picture
of your bag!</source>
        <translation>Como con mis otros programas, creé este para devolver al mundo de las cometas lo que he recibido de él. Este programa es emailware: envíeme un mensaje para contarme en qué ciudad y país vive y, si lo desea, ¡envíeme una foto de su bolsa!</translation>
    </message>
    <message>
        <source>If you have never sewn before, this is a great project to
tackle as your first sewing experience.  It will probably take one
hour to make your first bag, with the subsequent ones being made
in under 20 minutes.   The best thing to do is just jump into this and
follow the steps.</source>
        <translation>Si nunca ha cosido, este es un proyecto estupendo para empezar. Probablemente tardará una hora en hacer su primera bolsa, y las siguientes, menos de 20 minutos. Lo mejor es lanzarse y seguir los pasos.</translation>
    </message>
    <message>
        <source>Kite flyers who sew,
all around the world</source>
        <translation>Cometeros que cosen,
en todo el mundo</translation>
    </message>
    <message>
        <source>Refer to the layout below to determine the size of rectangular material that you will
require to complete this project.  You can make your rectangle out of a single piece of
material or you can make something from the scraps that you have lying around.</source>
        <translation>Consulte el esquema de corte de abajo para saber el tamaño del rectángulo de tela que necesitará para este proyecto. Puede cortarlo de una sola pieza de tela o componerlo con los retales que tenga por casa.</translation>
    </message>
    <message>
        <source>I will leave it up to you to determine what type and weight of fabric will be suitable for
your application.   The drawstring cord is typically ¼ inch in diameter.   If you are using a
drawstring that is significantly smaller or larger than this value then you may have to
adjust the top fold-over dimension.</source>
        <translation>Dejo en sus manos decidir qué tipo y gramaje de tela conviene para su uso. El cordón suele tener ¼ de pulgada (unos 6 mm) de diámetro. Si usa un cordón bastante más fino o más grueso, quizá tenga que ajustar la medida del doblez superior.</translation>
    </message>
    <message>
        <source>Each side seam and bottom seam allowance = %1</source>
        <extracomment>%1 is the allowance with its unit, set after the caption: keep it at its end.</extracomment>
        <translation>Margen de cada costura lateral e inferior = %1</translation>
    </message>
    <message>
        <source>Top foldover seam allowance = %1</source>
        <extracomment>%1 is the allowance with its unit, set after the caption: keep it at its end.</extracomment>
        <translation>Margen del doblez superior = %1</translation>
    </message>
    <message>
        <source>This program automatically
adds the seam allowances.</source>
        <translation>El programa ya suma los márgenes de costura.</translation>
    </message>
    <message>
        <source>MATERIAL
REQUIRED</source>
        <translation>TELA
NECESARIA</translation>
    </message>
    <message>
        <source>FINISHED BAG
(FLAT)</source>
        <translation>MEDIDA FINAL
(EN PLANO)</translation>
    </message>
    <message>
        <source>FINISHED BAG
(PERSPECTIVE)</source>
        <translation>MEDIDA FINAL
(PERSPECTIVA)</translation>
    </message>
    <message>
        <source>Drawstring Length = %1 %2</source>
        <extracomment>%1 is the cord&apos;s length and %2 its unit, both set after the caption: keep them at its end.</extracomment>
        <translation>Largo del cordón = %1 %2</translation>
    </message>
    <message>
        <source>To give a professional look to the bag you can square off the bottom corners.   Depending
on how far from the corner you stitch, you will lose some volume inside the bag.</source>
        <translation>Para dar a la bolsa un acabado profesional, puede cuadrar las esquinas inferiores. Según lo lejos de la esquina que cosa, la bolsa perderá algo de capacidad.</translation>
    </message>
    <message>
        <source>- turn bag 90° so that the side seam is facing up.  Flatten out the bag as shown.
You will notice that the two bottom corners of the bag will want to end in peaks.
Fold one peak up and fold the other flat (it will look like the jaws of an alligator).</source>
        <translation>- gire la bolsa 90° para que la costura lateral quede arriba y aplánela como se muestra. Las dos esquinas inferiores formarán picos. Doble un pico hacia arriba y deje el otro plano (como las fauces de un caimán).</translation>
    </message>
    <message>
        <source>- sew a straight stitch across the dotted lines as shown.   When stitching the “top
jaw” make sure that the bottom and side seams are aligned one above the other.</source>
        <translation>- cosa con puntada recta sobre las líneas de puntos como se muestra. En la «mandíbula superior», alinee bien las costuras inferior y lateral.</translation>
    </message>
    <message>
        <source>- return to Step 8 to turn bag right side out.   The bag will now have squared off
corners.</source>
        <translation>- vuelva al paso 8 para dar la vuelta a la bolsa del derecho. La bolsa tendrá ahora las esquinas cuadradas.</translation>
    </message>
    <message>
        <source>Fold top over %1 and straight stitch as shown.   Make sure that you do not
stitch through the drawstring!</source>
        <extracomment>%1 is the fold-over with its unit (3.0 cm), a word of the sentence.</extracomment>
        <translation>Doble el borde superior %1 y cosa con puntada recta como se muestra. ¡Cuide de no coser el cordón!</translation>
    </message>
    <message>
        <source>Determine
midpoint of
width and fold in
half, with inside
of bag still
facing you.</source>
        <translation>Marque el centro del ancho y doble por la mitad, con el revés hacia usted.</translation>
    </message>
    <message>
        <source>There is no
stitching
required in this
step.</source>
        <translation>En este paso no hay que coser.</translation>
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
        <translation>Desde arriba, cosa la costura vertical con puntada recta y remate bien el doblez superior, que es lo que más esfuerzo soporta. ¡No cosa el cordón!</translation>
    </message>
    <message>
        <source>Straight stitch
the bottom of
the bag.</source>
        <translation>Cosa el fondo a punto recto.</translation>
    </message>
    <message>
        <source>If you wish to
square off the
bottom corners
see the optional
step then return
here.</source>
        <translation>Para cuadrar las esquinas, siga el paso opcional y vuelva aquí.</translation>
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
        <translation>Meta la mano en la bolsa, agarre el fondo y dele la vuelta del derecho. Cerca de la bolsa, ate los dos extremos del cordón con un nudo simple.</translation>
    </message>
    <message>
        <source>Lay material so that top is away from you and inside of material is facing
up on table.</source>
        <translation>Coloque la tela sobre la mesa con el revés hacia arriba y la parte superior alejada de usted.</translation>
    </message>
    <message>
        <source>Fold top over %1 and straight stitch seam.  This gives you a double
thickness of material (for durability) where drawstring will slide.</source>
        <extracomment>%1 is the fold-over with its unit (3.0 cm), a word of the sentence.</extracomment>
        <translation>Doble el borde superior %1 y cosa con puntada recta. Así la tela queda doble (para que resista más) donde se deslizará el cordón.</translation>
    </message>
    <message>
        <source>Fold corners in at 45° angle and straight stitch vertical and horizontal seams.
You can combine Steps 2 and 3 into one step if you wish.</source>
        <translation>Doble las esquinas a 45° y cosa con puntada recta las costuras verticales y horizontales. Puede hacer los pasos 2 y 3 a la vez.</translation>
    </message>
    <message>
        <source>Determine middle of drawstring and middle of material width.  Straight stitch
the drawstring to the upper half of folded top.   This anchors the drawstring.</source>
        <translation>Marque el centro del cordón y el del ancho de la tela. Cosa el cordón con puntada recta a la mitad superior del doblez. Así queda sujeto.</translation>
    </message>
    <message>
        <source>A, side seam</source>
        <extracomment>What a screen reader says for the letter A on the drawing.</extracomment>
        <translation>A, costura lateral</translation>
    </message>
    <message>
        <source>B, bottom seam</source>
        <translation>B, costura inferior</translation>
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
        <translation>La página se ha enviado a la impresora %1.</translation>
    </message>
    <message>
        <source>The page was saved as %1.</source>
        <translation>La página se ha guardado como %1.</translation>
    </message>
</context>
<context>
    <name>PrintSequence</name>
    <message>
        <source>There is no default printer, so the page was not printed.
Set up a printer in your system settings and try again.</source>
        <translation>No hay ninguna impresora predeterminada, así que la página no se ha impreso.
Configure una impresora en la configuración del sistema e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No printing system is running, so the page was not printed.
Set up a printer in your system settings and try again.</source>
        <translation>No hay ningún sistema de impresión en marcha, así que la página no se ha impreso.
Configure una impresora en la configuración del sistema e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The printing support of this installation is missing, so the page was not printed.
Reinstall Zarvo Kite Bag to print.</source>
        <translation>Falta el soporte de impresión en esta instalación, así que la página no se ha impreso.
Vuelva a instalar Zarvo Kite Bag para poder imprimir.</translation>
    </message>
    <message>
        <source>The page could not be printed on %1.</source>
        <translation>No se ha podido imprimir la página en la impresora %1.</translation>
    </message>
    <message>
        <source>The printing system did not answer, so the page was not printed.
Try again later.</source>
        <translation>El sistema de impresión no ha respondido, así que la página no se ha impreso.
Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The page was sent, but the printing system did not answer.
It may still print once the printing system answers again, so look at the printer before you print the page again.</source>
        <translation>La página se ha enviado, pero el sistema de impresión no ha respondido.
Puede que aún se imprima cuando el sistema de impresión vuelva a responder, así que revise la impresora antes de imprimir la página otra vez.</translation>
    </message>
    <message>
        <source>Zarvo Kite Bag</source>
        <translation>Zarvo Kite Bag</translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <translation>En su lugar, puede guardar la página como archivo PDF.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>The page could not be saved as %1:
%2</source>
        <translation>No se ha podido guardar la página como %1:
%2</translation>
    </message>
</context>
<context>
    <name>ScreenReaderText</name>
    <message>
        <source>Page text</source>
        <translation>Texto de la página</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>Save the page as a PDF file</source>
        <translation>Guardar la página como archivo PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TypedNumberEntry</name>
    <message>
        <source>%1, the largest</source>
        <comment>a slider&apos;s value typed too large</comment>
        <translation>%1, el valor máximo</translation>
    </message>
    <message>
        <source>%1, the smallest</source>
        <comment>a slider&apos;s value typed too small</comment>
        <translation>%1, el valor mínimo</translation>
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
