<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="cs_CZ">
<context>
    <name>CaptionOverlay</name>
    <message>
        <source>Titulky</source>
        <translation>Titulky</translation>
    </message>
</context>
<context>
    <name>DragBall</name>
    <message>
        <source>Odpor vzduchu: %1 (ρ = %2 kg/m³, C_d = %3)</source>
        <translation>Odpor vzduchu: %1 (ρ = %2 kg/m³, C_d = %3)</translation>
    </message>
    <message>
        <source>litinová dělová koule</source>
        <translation>liatinová delová guľa</translation>
    </message>
    <message>
        <source>tenisový míček</source>
        <translation>tenisová loptička</translation>
    </message>
    <message>
        <source>pingpongový míček</source>
        <translation>pingpongová loptička</translation>
    </message>
</context>
<context>
    <name>DragText</name>
    <message>
        <source>Nikdy nedopadne</source>
        <translation>Nikdy nedopadne</translation>
    </message>
    <message>
        <source>s odporem: </source>
        <translation>s odporom: </translation>
    </message>
    <message>
        <source>s odporem: %1 m (%2 %)</source>
        <translation>s odporom: %1 m (%2 %)</translation>
    </message>
    <message>
        <source>s odporem vzduchu: </source>
        <translation>s odporom vzduchu: </translation>
    </message>
    <message>
        <source>, jen zpomaluje do strany</source>
        <translation>, len spomaľuje do strany</translation>
    </message>
    <message>
        <source>s odporem vzduchu vzorec není, po krocích s ≐ %1 m, o %2 m (%3 %) méně</source>
        <translation>s odporom vzduchu vzorec nie je, po krokoch s ≐ %1 m, o %2 m (%3 %) menej</translation>
    </message>
</context>
<context>
    <name>FlightModel</name>
    <message>
        <source>Nikdy nedopadne</source>
        <translation>Nikdy nedopadne</translation>
    </message>
    <message>
        <source>Dolet: s = </source>
        <translation>Dolet: s = </translation>
    </message>
</context>
<context>
    <name>GraphText</name>
    <message>
        <source>dolet %1 m</source>
        <translation>dolet %1 m</translation>
    </message>
    <message>
        <source>nikdy nedopadne</source>
        <translation>nikdy nedopadne</translation>
    </message>
    <message>
        <source>oranžová</source>
        <translation>oranžová</translation>
    </message>
    <message>
        <source>červená</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>fialová</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>Vodorovná osa s: vzdálenost od 0 do %1 m.</source>
        <translation>Vodorovná os s: vzdialenosť od 0 do %1 m.</translation>
    </message>
    <message>
        <source>Svislá osa h: výška od 0 do %1 m.</source>
        <translation>Zvislá os h: výška od 0 do %1 m.</translation>
    </message>
    <message>
        <source>Dráha %1, %2: h₀ = %3 m, v₀ = %4 m/s, g = %5 m/s², %6.</source>
        <translation>Dráha %1, %2: h₀ = %3 m, v₀ = %4 m/s, g = %5 m/s², %6.</translation>
    </message>
    <message>
        <source>Její dvojče s odporem vzduchu, %1: %2.</source>
        <translation>Jej dvojča s odporom vzduchu, %1: %2.</translation>
    </message>
    <message>
        <source>Zatím žádná dráha.</source>
        <translation>Zatiaľ žiadna dráha.</translation>
    </message>
</context>
<context>
    <name>LaunchParameters</name>
    <message>
        <source>Výška h₀</source>
        <translation>Výška h₀</translation>
    </message>
    <message>
        <source>Rychlost v₀</source>
        <translation>Rýchlosť v₀</translation>
    </message>
    <message>
        <source>Tíhové zrychlení g</source>
        <translation>Tiažové zrýchlenie g</translation>
    </message>
    <message>
        <source>desetina skutečné rychlosti</source>
        <translation>desatina skutočnej rýchlosti</translation>
    </message>
    <message>
        <source>skutečná rychlost</source>
        <translation>skutočná rýchlosť</translation>
    </message>
    <message>
        <source>desetkrát rychleji</source>
        <translation>desaťkrát rýchlejšie</translation>
    </message>
    <message>
        <source>Rychlost animace</source>
        <translation>Rýchlosť animácie</translation>
    </message>
</context>
<context>
    <name>LessonPageText</name>
    <message>
        <source>Zorbalet – vodorovný vrh z výšky</source>
        <translation>Zorbalet – vodorovný vrh z výšky</translation>
    </message>
    <message>
        <source>Vytištěno %1. %2. %3 v %4</source>
        <translation>Vytlačené %1. %2. %3 o %4</translation>
    </message>
    <message>
        <source>dolet %1 m</source>
        <translation>dolet %1 m</translation>
    </message>
    <message>
        <source>nikdy nedopadne</source>
        <translation>nikdy nedopadne</translation>
    </message>
    <message>
        <source>Výstřel %1 (%2): h₀ = %3 m, v₀ = %4 m/s, g = %5 m/s², %6</source>
        <translation>Výstrel %1 (%2): h₀ = %3 m, v₀ = %4 m/s, g = %5 m/s², %6</translation>
    </message>
    <message>
        <source>Zatím nebyl vystřelen žádný výstřel.</source>
        <translation>Zatiaľ nepadol žiadny výstrel.</translation>
    </message>
    <message>
        <source>Tabulka výstřelů</source>
        <translation>Tabuľka výstrelov</translation>
    </message>
    <message>
        <source>Řešení posledního výstřelu (č. %1)</source>
        <translation>Riešenie posledného výstrelu (č. %1)</translation>
    </message>
    <message>
        <source>Pracovní list</source>
        <translation>Pracovný list</translation>
    </message>
    <message>
        <source>Jméno: ______________________   Třída: ________   Datum: ____________</source>
        <translation>Meno: ______________________   Trieda: ________   Dátum: ____________</translation>
    </message>
    <message>
        <source>Koule je vystřelena vodorovně z výšky h₀ rychlostí v₀ při tíhovém zrychlení g; odpor vzduchu zanedbej.</source>
        <translation>Guľa je vystrelená vodorovne z výšky h₀ rýchlosťou v₀ pri tiažovom zrýchlení g; odpor vzduchu zanedbaj.</translation>
    </message>
    <message>
        <source>Pracovní list – řešení</source>
        <translation>Pracovný list – riešenia</translation>
    </message>
    <message>
        <source>Pro učitele. Výsledky jsou zaokrouhleny na dvě desetinná místa; dolet je počítán z nezaokrouhlené doby letu.</source>
        <translation>Pre učiteľa. Výsledky sú zaokrúhlené na dve desatinné miesta; dolet je počítaný z nezaokrúhleného času letu.</translation>
    </message>
</context>
<context>
    <name>LessonPrint</name>
    <message>
        <source>Uložit PDF – Zorbalet</source>
        <translation>Uložiť PDF – Zorbalet</translation>
    </message>
    <message>
        <source>Dokumenty PDF (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>vodorovny-vrh.pdf</source>
        <translation>vodorovny-vrh.pdf</translation>
    </message>
    <message>
        <source>Uložení se nezdařilo – Zorbalet</source>
        <translation>Uloženie sa nepodarilo – Zorbalet</translation>
    </message>
    <message>
        <source>PDF se nepodařilo uložit do souboru
%1</source>
        <translation>PDF sa nepodarilo uložiť do súboru
%1</translation>
    </message>
    <message>
        <source>Zorbalet – vodorovný vrh z výšky</source>
        <translation>Zorbalet – vodorovný vrh z výšky</translation>
    </message>
    <message>
        <source>Tisk není k dispozici – Zorbalet</source>
        <translation>Tlač nie je k dispozícii – Zorbalet</translation>
    </message>
    <message>
        <source>Tisk není k dispozici: program byl nainstalován bez své části pro tisk. Stránky lze uložit jako PDF (Ctrl+Shift+S).</source>
        <translation>Tlač nie je k dispozícii: program bol nainštalovaný bez svojej časti na tlač. Stránky možno uložiť ako PDF (Ctrl+Shift+S).</translation>
    </message>
</context>
<context>
    <name>PredictionDialog</name>
    <message>
        <source>Odhad dopadu – Zorbalet</source>
        <translation>Odhad dopadu – Zorbalet</translation>
    </message>
    <message>
        <source>Odhad doletu [m]:</source>
        <translation>Odhad doletu [m]:</translation>
    </message>
    <message>
        <source>0 až %1 m</source>
        <translation>0 až %1 m</translation>
    </message>
    <message>
        <source>Nebo klepněte do obrázku na místo dopadu.</source>
        <translation>Alebo kliknite do obrázka na miesto dopadu.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>PredictionText</name>
    <message>
        <source>Zadejte odhad doletu v metrech.</source>
        <translation>Zadajte odhad doletu v metroch.</translation>
    </message>
    <message>
        <source>Dolet nemůže být záporný.</source>
        <translation>Dolet nemôže byť záporný.</translation>
    </message>
    <message>
        <source>Zadejte číslo, například 212%1%2.</source>
        <translation>Zadajte číslo, napríklad 212%1%2.</translation>
    </message>
    <message>
        <source>Nejvýše dvě desetinná místa.</source>
        <translation>Najviac dve desatinné miesta.</translation>
    </message>
    <message>
        <source>Nejvýše %1 m.</source>
        <translation>Najviac %1 m.</translation>
    </message>
    <message>
        <source>odhad %1 m</source>
        <translation>odhad %1 m</translation>
    </message>
    <message>
        <source> · koule nikdy nedopadne, chybu nelze určit</source>
        <translation> · guľa nikdy nedopadne, chybu nemožno určiť</translation>
    </message>
    <message>
        <source> · dolet %1 m · chyba %2 m</source>
        <translation> · dolet %1 m · chyba %2 m</translation>
    </message>
</context>
<context>
    <name>SaveProblem</name>
    <message>
        <source>Tento název už patří složce.</source>
        <translation>Tento názov už patrí priečinku.</translation>
    </message>
    <message>
        <source>Složka neexistuje.</source>
        <translation>Priečinok neexistuje.</translation>
    </message>
    <message>
        <source>Cesta vede přes soubor, ne přes složku.</source>
        <translation>Cesta vedie cez súbor, nie cez priečinok.</translation>
    </message>
    <message>
        <source>Do složky nelze zapisovat: chybí oprávnění.</source>
        <translation>Do priečinka nemožno zapisovať: chýba oprávnenie.</translation>
    </message>
    <message>
        <source>Soubor je jen pro čtení.</source>
        <translation>Súbor je len na čítanie.</translation>
    </message>
    <message>
        <source>Zápis se nezdařil: disk je možná plný nebo jen pro čtení.</source>
        <translation>Zápis sa nepodaril: disk je možno plný alebo len na čítanie.</translation>
    </message>
</context>
<context>
    <name>ShotTableModel</name>
    <message>
        <source>oranžová</source>
        <translation>oranžová</translation>
    </message>
    <message>
        <source>cihlová</source>
        <translation>tehlová</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>purpurová</source>
        <translation>purpurová</translation>
    </message>
    <message>
        <source>stopa: %1</source>
        <translation>stopa: %1</translation>
    </message>
    <message>
        <source>barva stopy</source>
        <translation>farba stopy</translation>
    </message>
</context>
<context>
    <name>ShotTableText</name>
    <message>
        <source>nedopadne</source>
        <translation>nedopadne</translation>
    </message>
    <message>
        <source>odhad [m]</source>
        <translation>odhad [m]</translation>
    </message>
    <message>
        <source>chyba [m]</source>
        <translation>chyba [m]</translation>
    </message>
    <message>
        <source>s s odporem [m]</source>
        <translation>s s odporom [m]</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>č.</translation>
    </message>
</context>
<context>
    <name>ShotTableWindow</name>
    <message>
        <source>Kopírovat</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Uložit CSV…</source>
        <translation>Uložiť CSV…</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Kopírovat připnutá měření</source>
        <translation>Kopírovať pripnuté merania</translation>
    </message>
    <message>
        <source>Tabulka výstřelů – Zorbalet</source>
        <translation>Tabuľka výstrelov – Zorbalet</translation>
    </message>
    <message>
        <source>Tabulka výstřelů</source>
        <translation>Tabuľka výstrelov</translation>
    </message>
    <message>
        <source>Výstřely</source>
        <translation>Výstrely</translation>
    </message>
    <message>
        <source>Zkopíruje tabulku pro tabulkový procesor (Ctrl+C)</source>
        <translation>Skopíruje tabuľku pre tabuľkový procesor (Ctrl+C)</translation>
    </message>
    <message>
        <source>Uloží tabulku do souboru CSV</source>
        <translation>Uloží tabuľku do súboru CSV</translation>
    </message>
    <message>
        <source>Odstraní z tabulky všechny výstřely</source>
        <translation>Odstráni z tabuľky všetky výstrely</translation>
    </message>
    <message>
        <source>Uložit tabulku výstřelů – Zorbalet</source>
        <translation>Uložiť tabuľku výstrelov – Zorbalet</translation>
    </message>
    <message>
        <source>Soubory CSV (*.csv)</source>
        <translation>Súbory CSV (*.csv)</translation>
    </message>
    <message>
        <source>vystrely.csv</source>
        <translation>vystrely.csv</translation>
    </message>
    <message>
        <source>Uložení se nezdařilo – Zorbalet</source>
        <translation>Uloženie sa nepodarilo – Zorbalet</translation>
    </message>
    <message>
        <source>Tabulku se nepodařilo uložit do souboru
%1</source>
        <translation>Tabuľku sa nepodarilo uložiť do súboru
%1</translation>
    </message>
    <message>
        <source>Vymazat tabulku – Zorbalet</source>
        <translation>Vymazať tabuľku – Zorbalet</translation>
    </message>
    <message>
        <source>Vymazat z tabulky všechny výstřely?</source>
        <translation>Vymazať z tabuľky všetky výstrely?</translation>
    </message>
    <message>
        <source>Ponechat</source>
        <translation>Ponechať</translation>
    </message>
</context>
<context>
    <name>TeachingViews</name>
    <message>
        <source>Výpočet</source>
        <translation>Výpočet</translation>
    </message>
    <message>
        <source>Značky po </source>
        <translation>Značky po </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Graf letu koule</source>
        <translation>Graf letu gule</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Dolet: s = ? m</source>
        <translation>Dolet: s = ? m</translation>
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
        <translation>Výška h</translation>
    </message>
    <message>
        <source>Rychlost v</source>
        <translation>Rýchlosť v</translation>
    </message>
    <message>
        <source>Tíhové zrychlení g</source>
        <translation>Tiažové zrýchlenie g</translation>
    </message>
    <message>
        <source>Rychlost animace</source>
        <translation>Rýchlosť animácie</translation>
    </message>
    <message>
        <source>Vystřelit</source>
        <translation>Vystreliť</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Výklad (F1)</source>
        <translation>Výklad (F1)</translation>
    </message>
    <message>
        <source>Výklad</source>
        <translation>Výklad</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Koule</source>
        <translation>Guľa</translation>
    </message>
    <message>
        <source>Dělo</source>
        <translation>Delo</translation>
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
        <translation>č.	t [s]	x [m]	h [m]	vₓ [m/s]	v_y [m/s]	v [m/s]
</translation>
    </message>
</context>
<context>
    <name>TrailProbeView</name>
    <message>
        <source>Měření na dráze</source>
        <translation>Meranie na dráhe</translation>
    </message>
</context>
<context>
    <name>VelocityArrows</name>
    <message>
        <source>šipky v: posun za %1 s · g: přírůstek v za %2 s</source>
        <translation>šípky v: posun za %1 s · g: prírastok v za %2 s</translation>
    </message>
    <message>
        <source> · u značek za %1 s</source>
        <translation> · pri značkách za %1 s</translation>
    </message>
</context>
<context>
    <name>ViewActions</name>
    <message>
        <source>Tisk…</source>
        <translation>Tlač…</translation>
    </message>
    <message>
        <source>Uložit PDF…</source>
        <translation>Uložiť PDF…</translation>
    </message>
    <message>
        <source>Titulky</source>
        <translation>Titulky</translation>
    </message>
    <message>
        <source>Na další obrazovku</source>
        <translation>Na ďalšiu obrazovku</translation>
    </message>
    <message>
        <source>Odhad dopadu…</source>
        <translation>Odhad dopadu…</translation>
    </message>
    <message>
        <source>Odhad dopadu myší</source>
        <translation>Odhad dopadu myšou</translation>
    </message>
    <message>
        <source>Přizpůsobit obrazovce</source>
        <translation>Prispôsobiť obrazovke</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Zväčšiť</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Zmenšiť</translation>
    </message>
    <message>
        <source>Původní velikost</source>
        <translation>Pôvodná veľkosť</translation>
    </message>
    <message>
        <source>Tabulka výstřelů</source>
        <translation>Tabuľka výstrelov</translation>
    </message>
    <message>
        <source>S odporem vzduchu</source>
        <translation>S odporom vzduchu</translation>
    </message>
    <message>
        <source>Těleso s odporem vzduchu</source>
        <translation>Teleso s odporom vzduchu</translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Výpočet</translation>
    </message>
    <message>
        <source>Volný pád pro srovnání</source>
        <translation>Voľný pád na porovnanie</translation>
    </message>
    <message>
        <source>Časové značky</source>
        <translation>Časové značky</translation>
    </message>
    <message>
        <source>Měření na dráze</source>
        <translation>Meranie na dráhe</translation>
    </message>
    <message>
        <source>Rychlost (šipky)</source>
        <translation>Rýchlosť (šípky)</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jazyk</translation>
    </message>
</context>
<context>
    <name>WorkedSolution</name>
    <message>
        <source>t → ∞: koule nikdy nedopadne, protože nezrychluje směrem dolů</source>
        <translation>t → ∞: guľa nikdy nedopadne, pretože nezrýchľuje smerom nadol</translation>
    </message>
    <message>
        <source>v = √(v₀² + 2gh₀) ≐ %1 m/s      α = arctg(√(2gh₀) / v₀) ≐ %2°</source>
        <translation>v = √(v₀² + 2gh₀) ≐ %1 m/s      α = arctg(√(2gh₀) / v₀) ≐ %2°</translation>
    </message>
    <message>
        <source>jde do nekonečna</source>
        <translation>ide do nekonečna</translation>
    </message>
    <message>
        <source>odmocnina z </source>
        <translation>odmocnina z </translation>
    </message>
    <message>
        <source>přibližně</source>
        <translation>približne</translation>
    </message>
    <message>
        <source>krát</source>
        <translation>krát</translation>
    </message>
    <message>
        <source> děleno </source>
        <translation> delené </translation>
    </message>
    <message>
        <source> h nula</source>
        <translation> h nula</translation>
    </message>
    <message>
        <source>v nula na druhou</source>
        <translation>v nula na druhú</translation>
    </message>
    <message>
        <source>v nula</source>
        <translation>v nula</translation>
    </message>
    <message>
        <source>arctg</source>
        <translation>arctg</translation>
    </message>
    <message>
        <source>arkus tangens</source>
        <translation>arkus tangens</translation>
    </message>
    <message>
        <source>alfa</source>
        <translation>alfa</translation>
    </message>
    <message>
        <source> stupně</source>
        <translation> stupňa</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>h₀ = %1 m, s = %2 m, g = %3 m/s²: vypočítej počáteční rychlost v₀.</source>
        <translation>h₀ = %1 m, s = %2 m, g = %3 m/s²: vypočítaj počiatočnú rýchlosť v₀.</translation>
    </message>
    <message>
        <source>h₀ = %1 m, v₀ = %2 m/s, g = %3 m/s²: vypočítej dobu letu a dolet.</source>
        <translation>h₀ = %1 m, v₀ = %2 m/s, g = %3 m/s²: vypočítaj čas letu a dolet.</translation>
    </message>
</context>
</TS>
