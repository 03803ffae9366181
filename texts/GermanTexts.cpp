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
// This table has 27 elements, so its closing line has index 26 and comes into view once the top
// line is 16, since 16 + 11 - 1 = 26. The limit comes from the help box and is therefore the same
// for both languages, while the tables may differ in length. Empty lines between paragraphs count
// towards it as well.
static_assert(std::size(helpText) <= 84, "the closing line must be reachable by the help box");

} // namespace

void loadGermanTexts(TextCatalogue& texts) {
    // Start from an empty catalogue so that no text of the other language survives.
    texts = TextCatalogue{};
    std::copy(std::begin(helpText), std::end(helpText), texts.helpLines.begin());

    texts.dateTexts[DateText::confirmDate] = "Bitte das heutige Datum einstellen bzw. bestätigen:";
    texts.dateTexts[DateText::explanationLine1] =
        "Das Datum muß unbedingt korrekt sein, denn dieses Programm steuert";
    texts.dateTexts[DateText::explanationLine2] =
        "zeitabhängige Daten (Rendite, Zinsen), und ohne korrektes Datum ist";
    texts.dateTexts[DateText::explanationLine3] = "logischerweise keine korrekte Berechnung möglich!";
    texts.dateTexts[DateText::explanationLine4] = "Die Einstellung der Uhrzeit ist dagegen nicht zwingend.";
    texts.dateTexts[DateText::date] = "Datum  :";
    texts.dateTexts[DateText::ok] = "OK UND WEITER";
    texts.dateTexts[DateText::day] = "Tag";
    texts.dateTexts[DateText::month] = "Monat";
    texts.dateTexts[DateText::year] = "Jahr";
    texts.dateTexts[DateText::time] = "Uhrzeit :";
    texts.dateTexts[DateText::hours] = "Stunden";
    texts.dateTexts[DateText::minutes] = "Minuten";

    texts.menuTexts[MenuText::title] = "Tarvolix";
    texts.menuTexts[MenuText::moreInformation] = "Für weitere Infos bitte Mausklick in dieses Textfeld ...";
    texts.menuTexts[MenuText::warrantAnalysis] = "Optionsschein Analyse";
    texts.menuTexts[MenuText::bondAnalysis] = "Rentenpapier Analyse";
    texts.menuTexts[MenuText::futureAnalysis] = "Future Berechnung";
    texts.menuTexts[MenuText::exit] = "Ende";
    texts.menuTexts[MenuText::versionLine] = "<Tarvolix 1>  Version:  Windows - ";
    texts.menuTexts[MenuText::helpBoxFooter] =
        "Textsrollen: Mausklick links / rechts           Ende: Mausklick außerhalb Textbox";

    texts.nameTexts[NameText::prompt] = "Hier kann ein Name für das Wertpapier eingegeben werden:";
    texts.nameTexts[NameText::explanationLine1] =
        "Klicken Sie dazu in der Buchstabenleiste unten die einzelnen Zeichen mit der Maus";
    texts.nameTexts[NameText::explanationLine2] =
        "an. Der Name darf höchstens aus 8 Zeichen bestehen. Verwenden Sie notfalls eine";
    texts.nameTexts[NameText::explanationLine3] = "Abkürzung.";
    texts.nameTexts[NameText::explanationLine4] =
        "Erstes Zeichen muß immer ein Buchstabe sein, nie Zahl oder Unterstrich.";
    texts.nameTexts[NameText::deleteName] = "Namen löschen";
    texts.nameTexts[NameText::ok] = "OK";

    texts.messages[Message::printOrClipboardQuestion] =
        "Bildschirm ins Clipboard kopieren ?|oder|Ausführlicher Tabellendruck (möglichst "
        "Druckerfont Courier 10-12 cpi wählen)?";
    texts.messages[Message::printOrClipboardButtons] = "Abbruch|Clipboard|Tabellendruck";
    texts.messages[Message::whatIfCalculations] = "Was-wäre-wenn-Einstellungen:";
    texts.messages[Message::maturityDateFields] = "Ablauf:                Tag            Monat          Jahr";
    texts.messages[Message::expenseFields] = "Spesen:           Prozent          Fix           Mindest";
    texts.messages[Message::life] = "Laufzeit:";
    texts.messages[Message::percent] = "%";
    texts.messages[Message::clickHint] = "EINGABEN DURCH LINKEN / RECHTEN MAUSKLICK IN DIE FELDER";
    texts.messages[Message::expenseUnits] = "     IN PROZENT           IN WAEHRUNG            IN WAEHRUNG";
    texts.messages[Message::inputOptionalLine1] = "EINGABE NICHT";
    texts.messages[Message::inputOptionalLine2] = "ZWINGEND";
    texts.messages[Message::nameInputOptional] = "EINGABE NICHT ZWINGEND";
    texts.messages[Message::remainingLifeInYears] = "RESTLAUFZEIT IN JAHREN";
    texts.messages[Message::implicitVolatility] = "IMPLIZITE VOLATILITÄT";
    texts.messages[Message::yearlyAmount] = "JÄHRLICH IN WÄHRUNG";
    texts.messages[Message::expectedValue] = "ERWARTETER WERT";
    texts.messages[Message::shorteningInWeeks] = "VERKÜRZUNG DER RESTLAUFZEIT UM WOCHEN";
    texts.messages[Message::print] = "DRUCKEN";
    texts.messages[Message::go] = "OK, RECHNEN";
    texts.messages[Message::restore] = "RESTAURIEREN";
    texts.messages[Message::basis] = "Basis:";
    texts.messages[Message::interestRate] = "Marktzins:";
    texts.messages[Message::optionVolatility] = "OPN:";
    texts.messages[Message::remainingLife] = "Restlaufzeit:";
    texts.messages[Message::years] = " Jahre";
    texts.messages[Message::yield] = "Rendite:";
    texts.messages[Message::marketInterestRate] = "Marktzins:";
    texts.messages[Message::compute] = "Gesucht:";
    texts.messages[Message::computeFairValue] = "Fairer Wert";
    texts.messages[Message::shorteningInMonths] = "VERKÜRZUNG DER RESTLAUFZEIT UM MONATE";
    texts.messages[Message::bondPrice] = "Tageskurs:";
    texts.messages[Message::spotPrice] = "Leitkurs:";
    texts.messages[Message::computeInterest] = "Rechenzins";
    texts.messages[Message::todaysDate] = "Tagesdatum:";
    texts.messages[Message::name] = "Name:";
    texts.messages[Message::returnFromTable] = "OK, ZURÜCK";
    texts.messages[Message::scrollHint] = "TABELLE SCROLLEN: MAUSKLICK RECHTS / LINKS";
    texts.messages[Message::computeYield] = "Rendite";
    texts.messages[Message::returnFromScreen] = "ABBRUCH";
    texts.messages[Message::interest] = "Zinssatz:";
    texts.messages[Message::maturityDate] = "Ablaufdatum:";
    texts.messages[Message::volatility] = "Volatilität";
    texts.messages[Message::calculationInterest] = "Rechenzins:";
    texts.messages[Message::shorteningOfLifeInMonths] = "Verkuerzung der Laufzeit um Monate";
    texts.messages[Message::shorteningOfLifeInWeeks] = "Verkuerzung der Laufzeit um Wochen";
    texts.messages[Message::basisOfCalculation] = "Rechenbasis:";
    texts.messages[Message::yearsRemainingLife] = "Jahre Restlaufzeit";
    texts.messages[Message::expenses] = "Spesen:";
    texts.messages[Message::fixed] = "Fix:";
    texts.messages[Message::minimum] = "Mindest:";
    texts.messages[Message::fairValue] = "Fairer Wert:";
    texts.messages[Message::basisInterestRate] = "Marktzins";
    texts.messages[Message::basisVolatility] = "OPN-Wert";
    texts.messages[Message::duration] = "Duration";
    texts.messages[Message::insufficientMemory] = "Nicht genug Speicher zur Programmausführung !";
    texts.messages[Message::insufficientResolution] = "Zu geringe Auflösung; VGA notwendig !";
    texts.messages[Message::quitButtons] = "   Ja   |  Nein  ";
    texts.messages[Message::quitQuestion] = "Programm beenden ?";
    texts.messages[Message::unnamedSecurity] = "Bitte erst einen Namen für| das Wertpapier eingeben !";
    texts.messages[Message::driveFull] = "Kein Platz mehr auf Laufwerk !";
    texts.messages[Message::notAnOptionFile] = "Dies ist keine Options-Datei !";
    texts.messages[Message::notAFutureFile] = "Dies ist keine Futures-Datei !";
    texts.messages[Message::notABondFile] = "Dies ist keine Anleihen-Datei !";
    texts.messages[Message::wrongFile] = "Falsche Datei oder Lesefehler !";
    texts.messages[Message::writeFailed] = "Die Datei konnte nicht geschrieben werden !";
    texts.messages[Message::expired] = "abgelaufen";
    texts.messages[Message::outsideInputLimits] = "Außerhalb der Eingabegrenzen";
    texts.messages[Message::heldOnReading] = "Beim Lesen begrenzt";
    texts.messages[Message::clockOutsideYears] = "Das Datum des Computers liegt außerhalb der Jahre 1900 bis 2200 !";

    texts.warrantTexts[WarrantText::inputTitle] = "Eingabewerte zur Optionsscheinanalyse:";
    texts.warrantTexts[WarrantText::actualValues] = "Gemessene Echt-Werte:";
    texts.warrantTexts[WarrantText::titleHeadings] =
        "Leitkurs      OS-Kurs     OS-Netto    Delta   Vega    Theta    Hebel     Agio    jähr.Agio";
    texts.warrantTexts[WarrantText::underlyingAndDividendFields] =
        "Leitkurs:                            Dividende:";
    texts.warrantTexts[WarrantText::warrantField] = "OS-Kurs:";
    texts.warrantTexts[WarrantText::call] = "Call";
    texts.warrantTexts[WarrantText::americanPut] = "Amer.Put";
    texts.warrantTexts[WarrantText::europeanPut] = "Euro.Put";
    texts.warrantTexts[WarrantText::strikeAndAssetsFields] = "Bezugskurs:                      Stück:";
    texts.warrantTexts[WarrantText::interest] = "Zinsgewinn:";
    texts.warrantTexts[WarrantText::lossInValue] = "Wertverlust:";
    texts.warrantTexts[WarrantText::priceOfUnderlyingAsset] =
        "DATEN DES ZUGRUNDELIEGENDEN WERTES (AKTIE, INDEX, ETC)";
    texts.warrantTexts[WarrantText::warrantPrice] = "KURS DES OPTIONSSCHEINS";
    texts.warrantTexts[WarrantText::perWarrant] = "JE OPTIONSSCHEIN";
    texts.warrantTexts[WarrantText::interestOrLoss] = "ZINSGEWINN / WERTVERLUST";
    texts.warrantTexts[WarrantText::underlyingEquityPrice] = "KURS DES ZUGRUNDELIEGENDEN WERTES";
    texts.warrantTexts[WarrantText::warrantTheoreticalValue] = "RECHNERISCHER WERT DES OPTIONSSCHEINES";
    texts.warrantTexts[WarrantText::warrant] = "OS-Kurs:";
    texts.warrantTexts[WarrantText::dividend] = "Dividende:";
    texts.warrantTexts[WarrantText::numberOfAssets] = "Stueckzahl:";
    texts.warrantTexts[WarrantText::strikePrice] = "Bezugskurs:";
    texts.warrantTexts[WarrantText::delta] = "Delta:";
    texts.warrantTexts[WarrantText::theta] = "Theta:";
    texts.warrantTexts[WarrantText::putPremiumNotApplicable] = "Agio-Berechnung bei Put nicht sinnvoll !";
    texts.warrantTexts[WarrantText::vega] = "Vega:";
    texts.warrantTexts[WarrantText::gearing] = "Hebel:";
    texts.warrantTexts[WarrantText::premium] = "Agio:";
    texts.warrantTexts[WarrantText::yearly] = "Jaehrlich:";
    texts.warrantTexts[WarrantText::net] = "OS-Netto:";
    texts.warrantTexts[WarrantText::underlying] = "Leitkurs:";

    texts.bondTexts[BondText::inputTitle] = "Eingabewerte zur Rentenpapieranalyse:";
    texts.bondTexts[BondText::titleHeadings] =
        "  Marktzins      Fair.Wert      Vola      Duration     Restlaufzeit    (verkürzt ) ";
    texts.bondTexts[BondText::redemption] = "Endwert:";
    texts.bondTexts[BondText::couponPerYear] = "Jahres-Zinszahlung:";
    texts.bondTexts[BondText::finalBackPayment] = "=RÜCKZAHLUNGSBETRAG";
    texts.bondTexts[BondText::amountNotInPercent] = "IN WÄHRUNG (NICHT IN %). BEI ZEROBONDS NULL EINSETZEN.";
    texts.bondTexts[BondText::redemptionDate] = "=TILGUNGSTAG";
    texts.bondTexts[BondText::fairValueHeadings] = "  Marktzins    Fair.Wert  ";
    texts.bondTexts[BondText::yieldHeadings] = "    Rendite     Tageskurs ";
    texts.bondTexts[BondText::yieldToMaturity] = "MARKTZINS BZW. RENDITE IN %";
    texts.bondTexts[BondText::bondValueAsPercent] = "FAIRER WERT DES ZINSPAPIERES IN % VOM ENDWERT";
    texts.bondTexts[BondText::bond] = "Anleihe:";
    texts.bondTexts[BondText::bondPrice] = "Anleihe Tageskurs:";

    texts.futureTexts[FutureText::inputTitle] = "Eingabewerte zur Future-Berechnung:";
    texts.futureTexts[FutureText::titleHeadings] =
        "Leitkurs          Future           F-Netto      Restlaufzeit         verkürzte Restlaufzeit";
    texts.futureTexts[FutureText::premiumOrDiscount] = "Vorabzug in Prozent:";
    texts.futureTexts[FutureText::priceOfUnderlyingAsset] = "KURS DES ZUGRUNDE LIEGENDEN WERTES";
    texts.futureTexts[FutureText::spotFutureDifference] =
        "ABZUG VOM LEITKURS VOR BERECHNUNG DES ZINSVORTEILS";
    texts.futureTexts[FutureText::forCarryingCosts] = "ZUR BERECHNUNG DES ZINSVORTEILS";
    texts.futureTexts[FutureText::forFuture] = "FÄLLIGKEIT";
    texts.futureTexts[FutureText::forFutureLine2] = "DES FUTURES";
    texts.futureTexts[FutureText::futurePrice] = "Future-Kurs:";
    texts.futureTexts[FutureText::future] = "Future";
    texts.futureTexts[FutureText::spotPrice] = "Leitkurs";
    texts.futureTexts[FutureText::net] = "F-Netto";

    texts.combinationTexts[CombinationText::maturity] = "Ablauf:";
    texts.combinationTexts[CombinationText::strike] = "Bezugskurs:";
    texts.combinationTexts[CombinationText::number] = "Stück:";
    texts.combinationTexts[CombinationText::totalCashInvestment] = "Totaler Einsatz an Eigenkapital:";
    texts.combinationTexts[CombinationText::wrongUnderlyingPrice] = "Falscher Leitkurs !";
    texts.combinationTexts[CombinationText::noRemainingLife] = "Keine Restlaufzeit !";
    texts.combinationTexts[CombinationText::wrongDividend] = "Falsche Dividende !";
    texts.combinationTexts[CombinationText::expenses] = " SPESEN:";
    texts.combinationTexts[CombinationText::interest] = "ZINSSATZ:";
    texts.combinationTexts[CombinationText::margin] = "EINSCHUSS:";
    texts.combinationTexts[CombinationText::account] = "Konto / Kredit";
    texts.combinationTexts[CombinationText::shares] = "Aktien:";
    texts.combinationTexts[CombinationText::titleHeadings] = "Leitkurs      Kombination      Netto";
    texts.combinationTexts[CombinationText::table] = "Tabelle";
    texts.combinationTexts[CombinationText::graph] = "Graph";
    texts.combinationTexts[CombinationText::profit] = "GEWINN";
    texts.combinationTexts[CombinationText::loss] = "VERLUST";
    texts.combinationTexts[CombinationText::numberOrAmount] = "Anzahl/Betrag";
    texts.combinationTexts[CombinationText::finalCombination] = "Final-Combination";
    texts.combinationTexts[CombinationText::expectedRelativeChange] = "ERWARTETE VERÄNDERUNG +/- RELATIV";
    texts.combinationTexts[CombinationText::actualCombination] = "Actual-Combination";
}

} // namespace tarvolix
