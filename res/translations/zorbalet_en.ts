<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>CaptionOverlay</name>
    <message>
        <source>Titulky</source>
        <translation>Captions</translation>
    </message>
</context>
<context>
    <name>DragBall</name>
    <message>
        <source>Odpor vzduchu: %1 (ρ = %2 kg/m³, C_d = %3)</source>
        <translation>Air resistance: %1 (ρ = %2 kg/m³, C_d = %3)</translation>
    </message>
    <message>
        <source>litinová dělová koule</source>
        <translation>cast-iron cannonball</translation>
    </message>
    <message>
        <source>tenisový míček</source>
        <translation>tennis ball</translation>
    </message>
    <message>
        <source>pingpongový míček</source>
        <translation>ping-pong ball</translation>
    </message>
</context>
<context>
    <name>DragText</name>
    <message>
        <source>Nikdy nedopadne</source>
        <translation>Never lands</translation>
    </message>
    <message>
        <source>s odporem: </source>
        <translation>with air: </translation>
    </message>
    <message>
        <source>s odporem: %1 m (%2 %)</source>
        <translation>with air: %1 m (%2%)</translation>
    </message>
    <message>
        <source>s odporem vzduchu: </source>
        <translation>with air resistance: </translation>
    </message>
    <message>
        <source>, jen zpomaluje do strany</source>
        <translation>, it only slows down horizontally</translation>
    </message>
    <message>
        <source>s odporem vzduchu vzorec není, po krocích s ≐ %1 m, o %2 m (%3 %) méně</source>
        <translation>with air resistance there is no formula; step by step s ≐ %1 m, %2 m (%3%) shorter</translation>
    </message>
</context>
<context>
    <name>FlightModel</name>
    <message>
        <source>Nikdy nedopadne</source>
        <translation>Never lands</translation>
    </message>
    <message>
        <source>Dolet: s = </source>
        <translation>Range: s = </translation>
    </message>
</context>
<context>
    <name>GraphText</name>
    <message>
        <source>dolet %1 m</source>
        <translation>range %1 m</translation>
    </message>
    <message>
        <source>nikdy nedopadne</source>
        <translation>never lands</translation>
    </message>
    <message>
        <source>oranžová</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>červená</source>
        <translation>red</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>green</translation>
    </message>
    <message>
        <source>fialová</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>Vodorovná osa s: vzdálenost od 0 do %1 m.</source>
        <translation>Horizontal axis s: distance from 0 to %1 m.</translation>
    </message>
    <message>
        <source>Svislá osa h: výška od 0 do %1 m.</source>
        <translation>Vertical axis h: height from 0 to %1 m.</translation>
    </message>
    <message>
        <source>Dráha %1, %2: h₀ = %3 m, v₀ = %4 m/s, g = %5 m/s², %6.</source>
        <translation>Trail %1, %2: h₀ = %3 m, v₀ = %4 m/s, g = %5 m/s², %6.</translation>
    </message>
    <message>
        <source>Její dvojče s odporem vzduchu, %1: %2.</source>
        <translation>Its twin with air resistance, %1: %2.</translation>
    </message>
    <message>
        <source>Zatím žádná dráha.</source>
        <translation>No trail yet.</translation>
    </message>
</context>
<context>
    <name>LaunchParameters</name>
    <message>
        <source>Výška h₀</source>
        <translation>Height h₀</translation>
    </message>
    <message>
        <source>Rychlost v₀</source>
        <translation>Speed v₀</translation>
    </message>
    <message>
        <source>Tíhové zrychlení g</source>
        <translation>Gravity g</translation>
    </message>
    <message>
        <source>desetina skutečné rychlosti</source>
        <translation>a tenth of real speed</translation>
    </message>
    <message>
        <source>skutečná rychlost</source>
        <translation>real speed</translation>
    </message>
    <message>
        <source>desetkrát rychleji</source>
        <translation>ten times faster</translation>
    </message>
    <message>
        <source>Rychlost animace</source>
        <translation>Animation speed</translation>
    </message>
</context>
<context>
    <name>LessonPageText</name>
    <message>
        <source>Zorbalet – vodorovný vrh z výšky</source>
        <translation>Zorbalet – horizontal launch from a height</translation>
    </message>
    <message>
        <source>Vytištěno %1. %2. %3 v %4</source>
        <translation>Printed on %1/%2/%3 at %4</translation>
    </message>
    <message>
        <source>dolet %1 m</source>
        <translation>range %1 m</translation>
    </message>
    <message>
        <source>nikdy nedopadne</source>
        <translation>never lands</translation>
    </message>
    <message>
        <source>Výstřel %1 (%2): h₀ = %3 m, v₀ = %4 m/s, g = %5 m/s², %6</source>
        <translation>Shot %1 (%2): h₀ = %3 m, v₀ = %4 m/s, g = %5 m/s², %6</translation>
    </message>
    <message>
        <source>Zatím nebyl vystřelen žádný výstřel.</source>
        <translation>No shots have been fired yet.</translation>
    </message>
    <message>
        <source>Tabulka výstřelů</source>
        <translation>Shot table</translation>
    </message>
    <message>
        <source>Řešení posledního výstřelu (č. %1)</source>
        <translation>Solution of the last shot (No. %1)</translation>
    </message>
    <message>
        <source>Pracovní list</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Jméno: ______________________   Třída: ________   Datum: ____________</source>
        <translation>Name: ______________________   Class: ________   Date: ____________</translation>
    </message>
    <message>
        <source>Koule je vystřelena vodorovně z výšky h₀ rychlostí v₀ při tíhovém zrychlení g; odpor vzduchu zanedbej.</source>
        <translation>A ball is launched horizontally from a height h₀ at a speed v₀ under gravitational acceleration g; ignore air resistance.</translation>
    </message>
    <message>
        <source>Pracovní list – řešení</source>
        <translation>Worksheet – answer key</translation>
    </message>
    <message>
        <source>Pro učitele. Výsledky jsou zaokrouhleny na dvě desetinná místa; dolet je počítán z nezaokrouhlené doby letu.</source>
        <translation>For the teacher. Results are rounded to two decimal places; the range is calculated from the unrounded time of flight.</translation>
    </message>
</context>
<context>
    <name>LessonPrint</name>
    <message>
        <source>Uložit PDF – Zorbalet</source>
        <translation>Save PDF – Zorbalet</translation>
    </message>
    <message>
        <source>Dokumenty PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>vodorovny-vrh.pdf</source>
        <translation>horizontal-launch.pdf</translation>
    </message>
    <message>
        <source>Uložení se nezdařilo – Zorbalet</source>
        <translation>Saving failed – Zorbalet</translation>
    </message>
    <message>
        <source>PDF se nepodařilo uložit do souboru
%1</source>
        <translation>The PDF could not be saved to the file
%1</translation>
    </message>
    <message>
        <source>Zorbalet – vodorovný vrh z výšky</source>
        <translation>Zorbalet – horizontal launch from a height</translation>
    </message>
    <message>
        <source>Tisk není k dispozici – Zorbalet</source>
        <translation>Printing not available – Zorbalet</translation>
    </message>
    <message>
        <source>Tisk není k dispozici: program byl nainstalován bez své části pro tisk. Stránky lze uložit jako PDF (Ctrl+Shift+S).</source>
        <translation>Printing is not available: the program was installed without its printing component. The pages can be saved as a PDF (Ctrl+Shift+S).</translation>
    </message>
</context>
<context>
    <name>PredictionDialog</name>
    <message>
        <source>Odhad dopadu – Zorbalet</source>
        <translation>Predict the landing – Zorbalet</translation>
    </message>
    <message>
        <source>Odhad doletu [m]:</source>
        <translation>Predicted range [m]:</translation>
    </message>
    <message>
        <source>0 až %1 m</source>
        <translation>0 to %1 m</translation>
    </message>
    <message>
        <source>Nebo klepněte do obrázku na místo dopadu.</source>
        <translation>Or click the landing point in the picture.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PredictionText</name>
    <message>
        <source>Zadejte odhad doletu v metrech.</source>
        <translation>Enter your predicted range in metres.</translation>
    </message>
    <message>
        <source>Dolet nemůže být záporný.</source>
        <translation>The range cannot be negative.</translation>
    </message>
    <message>
        <source>Zadejte číslo, například 212%1%2.</source>
        <translation>Enter a number, for example 212%1%2.</translation>
    </message>
    <message>
        <source>Nejvýše dvě desetinná místa.</source>
        <translation>At most two decimal places.</translation>
    </message>
    <message>
        <source>Nejvýše %1 m.</source>
        <translation>At most %1 m.</translation>
    </message>
    <message>
        <source>odhad %1 m</source>
        <translation>prediction %1 m</translation>
    </message>
    <message>
        <source> · koule nikdy nedopadne, chybu nelze určit</source>
        <translation> · the ball never lands, so there is no error</translation>
    </message>
    <message>
        <source> · dolet %1 m · chyba %2 m</source>
        <translation> · range %1 m · error %2 m</translation>
    </message>
</context>
<context>
    <name>SaveProblem</name>
    <message>
        <source>Tento název už patří složce.</source>
        <translation>This name already belongs to a folder.</translation>
    </message>
    <message>
        <source>Složka neexistuje.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Cesta vede přes soubor, ne přes složku.</source>
        <translation>The path goes through a file, not a folder.</translation>
    </message>
    <message>
        <source>Do složky nelze zapisovat: chybí oprávnění.</source>
        <translation>Cannot write to the folder: permission denied.</translation>
    </message>
    <message>
        <source>Soubor je jen pro čtení.</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>Zápis se nezdařil: disk je možná plný nebo jen pro čtení.</source>
        <translation>Writing failed: the disk may be full or read-only.</translation>
    </message>
</context>
<context>
    <name>ShotTableModel</name>
    <message>
        <source>oranžová</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>cihlová</source>
        <translation>brick red</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>green</translation>
    </message>
    <message>
        <source>purpurová</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>stopa: %1</source>
        <translation>trail: %1</translation>
    </message>
    <message>
        <source>barva stopy</source>
        <translation>trail colour</translation>
    </message>
</context>
<context>
    <name>ShotTableText</name>
    <message>
        <source>nedopadne</source>
        <translation>never lands</translation>
    </message>
    <message>
        <source>odhad [m]</source>
        <translation>prediction [m]</translation>
    </message>
    <message>
        <source>chyba [m]</source>
        <translation>error [m]</translation>
    </message>
    <message>
        <source>s s odporem [m]</source>
        <translation>s with air [m]</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>ShotTableWindow</name>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Uložit CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Kopírovat připnutá měření</source>
        <translation>Copy pinned readings</translation>
    </message>
    <message>
        <source>Tabulka výstřelů – Zorbalet</source>
        <translation>Shot table – Zorbalet</translation>
    </message>
    <message>
        <source>Tabulka výstřelů</source>
        <translation>Shot table</translation>
    </message>
    <message>
        <source>Výstřely</source>
        <translation>Shots</translation>
    </message>
    <message>
        <source>Zkopíruje tabulku pro tabulkový procesor (Ctrl+C)</source>
        <translation>Copies the table for a spreadsheet (Ctrl+C)</translation>
    </message>
    <message>
        <source>Uloží tabulku do souboru CSV</source>
        <translation>Saves the table to a CSV file</translation>
    </message>
    <message>
        <source>Odstraní z tabulky všechny výstřely</source>
        <translation>Removes all shots from the table</translation>
    </message>
    <message>
        <source>Uložit tabulku výstřelů – Zorbalet</source>
        <translation>Save the shot table – Zorbalet</translation>
    </message>
    <message>
        <source>Soubory CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>vystrely.csv</source>
        <translation>shots.csv</translation>
    </message>
    <message>
        <source>Uložení se nezdařilo – Zorbalet</source>
        <translation>Saving failed – Zorbalet</translation>
    </message>
    <message>
        <source>Tabulku se nepodařilo uložit do souboru
%1</source>
        <translation>The table could not be saved to the file
%1</translation>
    </message>
    <message>
        <source>Vymazat tabulku – Zorbalet</source>
        <translation>Clear the table – Zorbalet</translation>
    </message>
    <message>
        <source>Vymazat z tabulky všechny výstřely?</source>
        <translation>Clear all shots from the table?</translation>
    </message>
    <message>
        <source>Ponechat</source>
        <translation>Keep</translation>
    </message>
</context>
<context>
    <name>TeachingViews</name>
    <message>
        <source>Výpočet</source>
        <translation>Worked solution</translation>
    </message>
    <message>
        <source>Značky po </source>
        <translation>Marks every </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Graf letu koule</source>
        <translation>Graph of the ball&apos;s flight</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dolet: s = ? m</source>
        <translation>Range: s = ? m</translation>
    </message>
    <message>
        <source>h [m]</source>
        <translation>h [m]</translation>
    </message>
    <message>
        <source>s [m]</source>
        <translation>s [m]</translation>
    </message>
    <message>
        <source>Výška h</source>
        <translation>Height h</translation>
    </message>
    <message>
        <source>Rychlost v</source>
        <translation>Speed v</translation>
    </message>
    <message>
        <source>Tíhové zrychlení g</source>
        <translation>Gravity g</translation>
    </message>
    <message>
        <source>Rychlost animace</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>Vystřelit</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Výklad (F1)</source>
        <translation>Explanation (F1)</translation>
    </message>
    <message>
        <source>Výklad</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Koule</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Dělo</source>
        <translation>Cannon</translation>
    </message>
</context>
<context>
    <name>TrailProbe</name>
    <message>
        <source>t = %1 s · x = %2 m · h = %3 m · vₓ = %4 m/s · v_y = %5 m/s · v ≐ %6 m/s</source>
        <translation>t = %1 s · x = %2 m · h = %3 m · vₓ = %4 m/s · v_y = %5 m/s · v ≐ %6 m/s</translation>
    </message>
    <message>
        <source>č.	t [s]	x [m]	h [m]	vₓ [m/s]	v_y [m/s]	v [m/s]
</source>
        <translation>No.	t [s]	x [m]	h [m]	vₓ [m/s]	v_y [m/s]	v [m/s]
</translation>
    </message>
</context>
<context>
    <name>TrailProbeView</name>
    <message>
        <source>Měření na dráze</source>
        <translation>Measure on the trail</translation>
    </message>
</context>
<context>
    <name>VelocityArrows</name>
    <message>
        <source>šipky v: posun za %1 s · g: přírůstek v za %2 s</source>
        <translation>arrows v: displacement in %1 s · g: gain in v in %2 s</translation>
    </message>
    <message>
        <source> · u značek za %1 s</source>
        <translation> · at the marks: in %1 s</translation>
    </message>
</context>
<context>
    <name>ViewActions</name>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Uložit PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Titulky</source>
        <translation>Captions</translation>
    </message>
    <message>
        <source>Na další obrazovku</source>
        <translation>To the next screen</translation>
    </message>
    <message>
        <source>Odhad dopadu…</source>
        <translation>Predict the landing…</translation>
    </message>
    <message>
        <source>Odhad dopadu myší</source>
        <translation>Predict the landing with the mouse</translation>
    </message>
    <message>
        <source>Přizpůsobit obrazovce</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Původní velikost</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Tabulka výstřelů</source>
        <translation>Shot table</translation>
    </message>
    <message>
        <source>S odporem vzduchu</source>
        <translation>With air resistance</translation>
    </message>
    <message>
        <source>Těleso s odporem vzduchu</source>
        <translation>Body with air resistance</translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Worked solution</translation>
    </message>
    <message>
        <source>Volný pád pro srovnání</source>
        <translation>Free fall for comparison</translation>
    </message>
    <message>
        <source>Časové značky</source>
        <translation>Time marks</translation>
    </message>
    <message>
        <source>Měření na dráze</source>
        <translation>Measure on the trail</translation>
    </message>
    <message>
        <source>Rychlost (šipky)</source>
        <translation>Velocity (arrows)</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>WorkedSolution</name>
    <message>
        <source>t → ∞: koule nikdy nedopadne, protože nezrychluje směrem dolů</source>
        <translation>t → ∞: the ball never lands, because it does not accelerate downwards</translation>
    </message>
    <message>
        <source>v = √(v₀² + 2gh₀) ≐ %1 m/s      α = arctg(√(2gh₀) / v₀) ≐ %2°</source>
        <translation>v = √(v₀² + 2gh₀) ≐ %1 m/s      α = arctan(√(2gh₀) / v₀) ≐ %2°</translation>
    </message>
    <message>
        <source>jde do nekonečna</source>
        <translation>goes to infinity</translation>
    </message>
    <message>
        <source>odmocnina z </source>
        <translation>the square root of </translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>approximately</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>times</translation>
    </message>
    <message>
        <source> děleno </source>
        <translation> over </translation>
    </message>
    <message>
        <source> h nula</source>
        <translation> h zero</translation>
    </message>
    <message>
        <source>v nula na druhou</source>
        <translation>v zero squared</translation>
    </message>
    <message>
        <source>v nula</source>
        <translation>v zero</translation>
    </message>
    <message>
        <source>arctg</source>
        <translation>arctan</translation>
    </message>
    <message>
        <source>arkus tangens</source>
        <translation>arc tangent</translation>
    </message>
    <message>
        <source>alfa</source>
        <translation>alpha</translation>
    </message>
    <message>
        <source> stupně</source>
        <translation> degrees</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>h₀ = %1 m, s = %2 m, g = %3 m/s²: vypočítej počáteční rychlost v₀.</source>
        <translation>h₀ = %1 m, s = %2 m, g = %3 m/s²: calculate the launch speed v₀.</translation>
    </message>
    <message>
        <source>h₀ = %1 m, v₀ = %2 m/s, g = %3 m/s²: vypočítej dobu letu a dolet.</source>
        <translation>h₀ = %1 m, v₀ = %2 m/s, g = %3 m/s²: calculate the time of flight and the range.</translation>
    </message>
</context>
</TS>
