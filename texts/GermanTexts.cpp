#include "texts/TextCatalogue.h"

#include <algorithm>
#include <iterator>

namespace tarvolix {

namespace {

// The help box text, one element a line: paragraphs separated by single empty lines,
// then the closing line. The help box shows 11 lines and scrolls its first line up to 73.
const char* const helpText[] = {
    "",
    "Tarvolix 1 ist das Einstiegsprogramm aus der Reihe professioneller Programme",
    "von Quillmere, mit denen Fondsmanager, Versicherungen und Banken ihre Wertpapiere",
    "analysieren. Es stellt Ihnen deren Rechenmethoden für Optionsscheine, Optionen,",
    "Anleihen, Futures und Kombinationen zur Verfügung.",
    "",
    "Wie alle Programme von Quillmere wird auch dieses Programm vollkommen",
    "mit der Maus gesteuert. Sie brauchen nur mit dem Mauspfeil auf eine Zahl zu zeigen",
    "und Mausklick links: Zahl wächst, Mausklick rechts: Zahl sinkt. Die Schrittweite kann",
    "vorher bei <STEP> gewählt werden. In einigen Fällen kommt es darauf an, ob in den",
    "Vorkomma- oder Nachkommabereich der Zahl geklickt wird.",
    "",
    "In jeder der 3 Funktionen kann durch Mausklick in die Kopfleiste eine ausführliche",
    "Tabelle angefordert werden. Die Tabellenwerte können dann mittels Mausklick links/",
    "rechts durchgescrollt werden.",
    "",
    "Alle normalen Eingaben erfolgen in die linke Box. Die Ergebnisse werden in der",
    "Kopfleiste, in der ausklappbaren Tabelle, und im Optionsteil zusätzlich in einer Box",
    "oben rechts angezeigt.",
    "",
    "In der Box rechts unten können <Was-Wäre-Wenn> Verstellungen erfolgen. Die",
    "Ergebnisse dazu werden jeweils nur in der ausklappbaren Tabelle angezeigt.",
    "Alle <Was-Wäre-Wenn> Ergebnisse gehen grundsätzlich immer von dem links",
    "eingestellten und berechneten <Normalzustand> aus. Deshalb muß zuerst immer",
    "eine Berechnung links erfolgen, notfalls mit Schätzwerten.",
    "",
    "                                                        Textende",
};
static_assert(std::size(helpText) <= 84, "the closing line must be reachable by the help box");

} // namespace

void loadGermanTexts(TextCatalogue& texts) {
    // Start from an empty catalogue so that no text of the other language survives.
    texts = TextCatalogue{};
    std::copy(std::begin(helpText), std::end(helpText), texts.helpLines.begin());

    texts.dateTexts[1] = "Bitte das heutige Datum einstellen bzw. bestätigen:";
    texts.dateTexts[2] = "Das Datum muß unbedingt korrekt sein, denn dieses Programm steuert";
    texts.dateTexts[3] = "zeitabhängige Daten (Rendite, Zinsen), und ohne korrektes Datum ist";
    texts.dateTexts[4] = "logischerweise keine korrekte Berechnung möglich!";
    texts.dateTexts[5] = "Die Einstellung der Uhrzeit ist dagegen nicht zwingend.";
    texts.dateTexts[6] = "Datum  :";
    texts.dateTexts[7] = "OK UND WEITER";
    texts.dateTexts[8] = "Tag";
    texts.dateTexts[9] = "Monat";
    texts.dateTexts[10] = "Jahr";
    texts.dateTexts[11] = "Uhrzeit :";
    texts.dateTexts[12] = "Stunden";
    texts.dateTexts[13] = "Minuten";

    texts.menuTexts[0] = "Tarvolix";
    texts.menuTexts[6] = "Für weitere Infos bitte Mausklick in dieses Textfeld ...";
    texts.menuTexts[7] = "Optionsschein Analyse";
    texts.menuTexts[8] = "Rentenpapier Analyse";
    texts.menuTexts[9] = "Future Berechnung";
    texts.menuTexts[10] = "Ende";
    texts.menuTexts[11] = "<Tarvolix 1>  Version:  Windows - ";
    texts.menuTexts[16] = "Textsrollen: Mausklick links / rechts           Ende: Mausklick außerhalb Textbox";

    texts.nameTexts[1] = "Hier kann ein Name für das Wertpapier eingegeben werden:";
    texts.nameTexts[2] = "Klicken Sie dazu in der Buchstabenleiste unten die einzelnen Zeichen mit der Maus";
    texts.nameTexts[3] = "an. Der Name darf höchstens aus 8 Zeichen bestehen. Verwenden Sie notfalls eine";
    texts.nameTexts[4] = "Abkürzung.";
    texts.nameTexts[5] = "Erstes Zeichen muß immer ein Buchstabe sein, nie Zahl oder Unterstrich.";
    texts.nameTexts[6] = "Namen löschen";
    texts.nameTexts[7] = "OK";

    texts.messages[0] = "Bildschirm ins Clipboard kopieren ?|oder|Ausführlicher Tabellendruck (möglichst "
                        "Druckerfont Courier 10-12 cpi wählen)?";
    texts.messages[1] = "Abbruch|Clipboard|Tabellendruck";
    texts.messages[7] = "Was-wäre-wenn-Einstellungen:";
    texts.messages[8] = "Ablauf:                Tag            Monat          Jahr";
    texts.messages[9] = "Spesen:           Prozent          Fix           Mindest";
    texts.messages[10] = "Laufzeit:";
    texts.messages[11] = "%";
    texts.messages[12] = "EINGABEN DURCH LINKEN / RECHTEN MAUSKLICK IN DIE FELDER";
    texts.messages[13] = "     IN PROZENT           IN WAEHRUNG            IN WAEHRUNG";
    texts.messages[14] = "EINGABE NICHT";
    texts.messages[15] = "ZWINGEND";
    texts.messages[16] = "EINGABE NICHT ZWINGEND";
    texts.messages[17] = "RESTLAUFZEIT IN JAHREN";
    texts.messages[18] = "IMPLIZITE VOLATILITÄT";
    texts.messages[19] = "JÄHRLICH IN WÄHRUNG";
    texts.messages[20] = "ERWARTETER WERT";
    texts.messages[21] = "VERKÜRZUNG DER RESTLAUFZEIT UM WOCHEN";
    texts.messages[22] = "DRUCKEN";
    texts.messages[23] = "OK, RECHNEN";
    texts.messages[24] = "RESTAURIEREN";
    texts.messages[25] = "Basis:";
    texts.messages[26] = "Marktzins:";
    texts.messages[27] = "OPN:";
    texts.messages[28] = "Restlaufzeit:";
    texts.messages[29] = " Jahre";
    texts.messages[30] = "Rendite:";
    texts.messages[31] = "Marktzins:";
    texts.messages[32] = "Gesucht:";
    texts.messages[33] = "Fairer Wert";
    texts.messages[34] = "VERKÜRZUNG DER RESTLAUFZEIT UM MONATE";
    texts.messages[35] = "Tageskurs:";
    texts.messages[36] = "Leitkurs:";
    texts.messages[37] = "Rechenzins";
    texts.messages[38] = "Tagesdatum:";
    texts.messages[39] = "Name:";
    texts.messages[40] = "OK, ZURÜCK";
    texts.messages[41] = "TABELLE SCROLLEN: MAUSKLICK RECHTS / LINKS";
    texts.messages[42] = "Rendite";
    texts.messages[43] = "ABBRUCH";
    texts.messages[44] = "Zinssatz:";
    texts.messages[45] = "Ablaufdatum:";
    texts.messages[46] = "Volatilität";
    texts.messages[47] = "Rechenzins:";
    texts.messages[48] = "Verkuerzung der Laufzeit um Monate";
    texts.messages[49] = "Verkuerzung der Laufzeit um Wochen";
    texts.messages[50] = "Rechenbasis:";
    texts.messages[51] = "Jahre Restlaufzeit";
    texts.messages[52] = "Spesen:";
    texts.messages[53] = "Fix:";
    texts.messages[54] = "Mindest:";
    texts.messages[55] = "Fairer Wert:";
    texts.messages[56] = "Marktzins";
    texts.messages[57] = "OPN-Wert";
    texts.messages[58] = "Duration";
    texts.messages[59] = "Nicht genug Speicher zur Programmausführung !";
    texts.messages[60] = "Zu geringe Auflösung; VGA notwendig !";
    texts.messages[63] = "   Ja   |  Nein  ";
    texts.messages[64] = "Programm beenden ?";
    texts.messages[65] = "Bitte erst einen Namen für| das Wertpapier eingeben !";
    texts.messages[66] = "Kein Platz mehr auf Laufwerk !";
    texts.messages[67] = "Dies ist keine Options-Datei !";
    texts.messages[68] = "Dies ist keine Futures-Datei !";
    texts.messages[69] = "Dies ist keine Anleihen-Datei !";
    texts.messages[70] = "Falsche Datei oder Lesefehler !";
    texts.messages[71] = "Die Datei konnte nicht geschrieben werden !";
    texts.messages[72] = "abgelaufen";

    texts.warrantTexts[1] = "Eingabewerte zur Optionsscheinanalyse:";
    texts.warrantTexts[2] = "Gemessene Echt-Werte:";
    texts.warrantTexts[3] =
        "Leitkurs      OS-Kurs     OS-Netto    Delta   Vega    Theta    Hebel     Agio    jähr.Agio";
    texts.warrantTexts[5] = "Leitkurs:                            Dividende:";
    texts.warrantTexts[6] = "OS-Kurs:";
    texts.warrantTexts[7] = "Call";
    texts.warrantTexts[8] = "Amer.Put";
    texts.warrantTexts[9] = "Euro.Put";
    texts.warrantTexts[10] = "Bezugskurs:                      Stück:";
    texts.warrantTexts[12] = "Zinsgewinn:";
    texts.warrantTexts[13] = "Wertverlust:";
    texts.warrantTexts[14] = "DATEN DES ZUGRUNDELIEGENDEN WERTES (AKTIE, INDEX, ETC)";
    texts.warrantTexts[15] = "KURS DES OPTIONSSCHEINS";
    texts.warrantTexts[16] = "JE OPTIONSSCHEIN";
    texts.warrantTexts[17] = "ZINSGEWINN / WERTVERLUST";
    texts.warrantTexts[18] = "KURS DES ZUGRUNDELIEGENDEN WERTES";
    texts.warrantTexts[19] = "RECHNERISCHER WERT DES OPTIONSSCHEINES";
    texts.warrantTexts[21] = "OS-Kurs:";
    texts.warrantTexts[22] = "Dividende:";
    texts.warrantTexts[23] = "Stueckzahl:";
    texts.warrantTexts[24] = "Bezugskurs:";
    texts.warrantTexts[25] = "Delta:";
    texts.warrantTexts[26] = "Theta:";
    texts.warrantTexts[27] = "Agio-Berechnung bei Put nicht sinnvoll !";
    texts.warrantTexts[28] = "Vega:";
    texts.warrantTexts[29] = "Hebel:";
    texts.warrantTexts[30] = "Agio:";
    texts.warrantTexts[31] = "Jaehrlich:";
    texts.warrantTexts[32] = "OS-Netto:";
    texts.warrantTexts[33] = "Leitkurs:";

    texts.bondTexts[1] = "Eingabewerte zur Rentenpapieranalyse:";
    texts.bondTexts[2] =
        "  Marktzins      Fair.Wert      Vola      Duration     Restlaufzeit    (verkürzt ) ";
    texts.bondTexts[4] = "Endwert:";
    texts.bondTexts[5] = "Jahres-Zinszahlung:";
    texts.bondTexts[6] = "=RÜCKZAHLUNGSBETRAG";
    texts.bondTexts[7] = "IN WÄHRUNG (NICHT IN %). BEI ZEROBONDS NULL EINSETZEN.";
    texts.bondTexts[8] = "=TILGUNGSTAG";
    texts.bondTexts[9] = "  Marktzins    Fair.Wert  ";
    texts.bondTexts[10] = "    Rendite     Tageskurs ";
    texts.bondTexts[11] = "MARKTZINS BZW. RENDITE IN %";
    texts.bondTexts[12] = "FAIRER WERT DES ZINSPAPIERES IN % VOM ENDWERT";
    texts.bondTexts[13] = "Anleihe:";
    texts.bondTexts[14] = "Anleihe Tageskurs:";

    texts.futureTexts[1] = "Eingabewerte zur Future-Berechnung:";
    texts.futureTexts[2] =
        "Leitkurs          Future           F-Netto      Restlaufzeit         verkürzte Restlaufzeit";
    texts.futureTexts[4] = "Vorabzug in Prozent:";
    texts.futureTexts[7] = "KURS DES ZUGRUNDE LIEGENDEN WERTES";
    texts.futureTexts[8] = "ABZUG VOM LEITKURS VOR BERECHNUNG DES ZINSVORTEILS";
    texts.futureTexts[9] = "ZUR BERECHNUNG DES ZINSVORTEILS";
    texts.futureTexts[10] = "FÄLLIGKEIT";
    texts.futureTexts[11] = "DES FUTURES";
    texts.futureTexts[12] = "Future-Kurs:";
    texts.futureTexts[13] = "Future";
    texts.futureTexts[14] = "Leitkurs";
    texts.futureTexts[15] = "F-Netto";

    texts.combinationTexts[0] = "Ablauf:";
    texts.combinationTexts[1] = "Bezugskurs:";
    texts.combinationTexts[2] = "Stück:";
    texts.combinationTexts[3] = "Totaler Einsatz an Eigenkapital:";
    texts.combinationTexts[4] = "Falscher Leitkurs !";
    texts.combinationTexts[5] = "Keine Restlaufzeit !";
    texts.combinationTexts[6] = "Falsche Dividende !";
    texts.combinationTexts[7] = " SPESEN:";
    texts.combinationTexts[8] = "ZINSSATZ:";
    texts.combinationTexts[9] = "EINSCHUSS:";
    texts.combinationTexts[10] = "Konto / Kredit";
    texts.combinationTexts[11] = "Aktien:";
    texts.combinationTexts[12] = "Leitkurs      Kombination      Netto";
    texts.combinationTexts[13] = "Tabelle";
    texts.combinationTexts[14] = "Graph";
    texts.combinationTexts[15] = "GEWINN";
    texts.combinationTexts[16] = "VERLUST";
    texts.combinationTexts[17] = "Anzahl/Betrag";
    texts.combinationTexts[18] = "Final-Combination";
    texts.combinationTexts[19] = "ERWARTETE VERÄNDERUNG +/- RELATIV";
    texts.combinationTexts[20] = "Actual-Combination";
}

} // namespace tarvolix
