#include <analysis/MeasurementDocument.h>

#include <analysis/InputError.h>
#include <analysis/ResultText.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace analysis;

namespace {

// The published dithionate data (tests/analysis/PublishedFitTest.cpp), as cells.
const std::string Published =
    "50\t9,54E-07\n55\t1,91E-06\n60\t3,76E-06\n65\t7,33E-06\n70\t1,38E-05\n"
    "75\t2,56E-05\n80\t4,71E-05\n85\t8,43E-05\n90\t1,47E-04\n";

std::vector<std::string> CellsOf(const MeasurementDocument& document, Column column) {
    std::vector<std::string> texts;
    for (std::size_t row = 0; row < document.RowCount(); ++row) {
        const MeasurementRow& r = document.Row(row);
        texts.push_back(column == Column::Temperature ? r.temperature : r.rate);
    }
    return texts;
}

TEST(MeasurementDocument, VerdictsOfEveryCellAsTheRulesSay) {
    const struct {
        MeasurementRow row;
        Column column;
        const char* error;  // "" for good
        const char* why;
    } cases[] = {
        {{"50", "1e-3"}, Column::Rate, "", "good"},
        {{"abc", "1e-3"}, Column::Temperature, "'abc' ist kein gültiger Gleitkommawert", "not a number"},
        {{"50", "0"}, Column::Rate, "'0' ist kein gültiges k: k muss größer als 0 sein", "k of 0"},
        {{"50", "1.5e-3"}, Column::Rate, "'1.5e-3' ist kein gültiger Gleitkommawert", "the other separator"},
        {{"-273,15", "1"}, Column::Temperature, "'-273,15' ist keine gültige Temperatur: T muss über -273,15 °C liegen",
         "absolute zero"},
        {{"50", "1", "0"}, Column::RateUncertainty, "'0' ist keine gültige Unsicherheit: u(k) muss größer als 0 sein",
         "u(k) of 0"},
        {{"50", "1", "", "-1"}, Column::TemperatureUncertainty,
         "'-1' ist keine gültige Unsicherheit: u(T) darf nicht negativ sein", "negative u(T)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        MeasurementDocument document(',');
        document.SetCell(0, Column::Temperature, c.row.temperature);
        document.SetCell(0, Column::Rate, c.row.rate);
        document.SetCell(0, Column::RateUncertainty, c.row.rateUncertainty);
        document.SetCell(0, Column::TemperatureUncertainty, c.row.temperatureUncertainty);
        EXPECT_EQ(document.Verdict(0, c.column).error, c.error);
        EXPECT_EQ(document.IsBad(0, c.column), *c.error != '\0');
        EXPECT_EQ(document.StateOf(0), *c.error ? RowState::Bad : RowState::Fitted);
        if (*c.error) {
            EXPECT_EQ(document.CellMessage(0, c.column),
                      "Zeile 1, Spalte " + std::to_string(static_cast<int>(c.column) + 1) + ": " + c.error);
        }
    }
}

TEST(MeasurementDocument, AnUncertaintyInOneRowIsNeededInEvery) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, "50\t1e-3\n60\t2e-3\n");
    EXPECT_EQ(document.StateOf(1), RowState::Fitted);
    const DocumentChange change = document.SetCell(0, Column::RateUncertainty, "5 %");
    EXPECT_TRUE(change.everyRow);  // row 2 turns bad without being edited
    EXPECT_EQ(document.Verdict(1, Column::RateUncertainty).error, "u(k) fehlt: hat eine Zeile u(k), braucht jede eine");
    document.Undo();
    EXPECT_EQ(document.StateOf(1), RowState::Fitted);
}

TEST(MeasurementDocument, PointsSortRowsIntoFittedLeftOutBadAndBlank) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, "50\t1e-3\n55\tx\n\n60\t2e-3\n70\t3e-3\n");
    document.SetInFit(3, false);
    const DocumentPoints& points = document.Points();
    EXPECT_EQ(points.fitted.size(), 2u);
    EXPECT_EQ(points.plotted.size(), 3u);
    EXPECT_EQ(points.badRows, std::vector<std::size_t>{1});
    EXPECT_EQ(points.leftOut, 1u);
    EXPECT_EQ(points.measuredRows, 4u);
    EXPECT_EQ(document.StateOf(2), RowState::Blank);
    EXPECT_EQ(points.plotted[1].row, 3u);
    EXPECT_FALSE(points.plotted[1].inFit);
}

TEST(MeasurementDocument, MostlyBadRowsGetNoFitButTheReason) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, "50.0\t9.54E-07\n55.0\t1.91E-06\n60,0\t3,76E-06\n");
    // The paste's numbers say nothing unambiguous ("." and "," both): read with ",".
    EXPECT_EQ(document.DecimalSeparator(), ',');
    ASSERT_EQ(document.MostlyBadWarning(),
              "2 von 3 Zeilen sind ungültig – Dezimaltrennzeichen (jetzt Komma) und Zellen prüfen");
    document.Refit();
    for (const MethodFit& fit : document.Fits()) {
        EXPECT_FALSE(fit.result);
        EXPECT_EQ(fit.failure, *document.MostlyBadWarning());
    }
    document.SetDecimalSeparator('.');
    EXPECT_FALSE(document.MostlyBadWarning());  // 1 of 3 bad: the other two are fitted
}

TEST(MeasurementDocument, RefitFitsEveryMethodAndTheChosenOnesMonteCarlo) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, Published);
    document.ChooseMethod(Method::Eyring);
    EXPECT_FALSE(document.IsFitCurrent());
    document.Refit();
    ASSERT_EQ(document.Fits().size(), AllMethods.size());
    ASSERT_TRUE(document.ChosenFit().result);
    EXPECT_NEAR(document.ChosenFit().result->parameters[0].value, 120.27, 0.005);  // the paper's ΔH‡
    EXPECT_EQ(document.ChosenFit().result->n, 9);
    document.ChooseMonteCarlo({1000, 7});
    document.Refit();
    EXPECT_EQ(document.MonteCarloNote(), MonteCarloNeedsUncertainties);
    EXPECT_TRUE(document.ChosenFit().result->monteCarlo.empty());
    for (std::size_t row = 0; row < 9; ++row) document.SetCell(row, Column::RateUncertainty, "3 %");
    document.Refit();
    EXPECT_EQ(document.MonteCarloNote(), "");
    EXPECT_EQ(document.ChosenFit().result->monteCarlo.size(), 2u);
    EXPECT_TRUE(document.Fits()[static_cast<std::size_t>(Method::Gibbs)].result->monteCarlo.empty());
}

// A window shows one method: an edit refits that one, the others wait until
// they are shown, and then the chosen one's Monte Carlo intervals stay.
TEST(MeasurementDocument, RefitOfTheChosenMethodAloneLeavesTheOthersForLater) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, Published);
    for (std::size_t row = 0; row < 9; ++row) document.SetCell(row, Column::RateUncertainty, "3 %");
    document.ChooseMethod(Method::Eyring);
    document.ChooseMonteCarlo({1000, 7});
    MeasurementDocument everyMethod = document;
    everyMethod.Refit();

    document.Refit(FitScope::ChosenMethod);
    EXPECT_TRUE(document.IsFitCurrent());
    EXPECT_FALSE(document.AreAllFitsCurrent());
    ASSERT_EQ(document.Fits().size(), AllMethods.size());
    const std::vector<Method> needed = ResultTextMethods(Method::Eyring);
    for (const MethodFit& fit : document.Fits()) {
        if (std::find(needed.begin(), needed.end(), fit.method) != needed.end()) continue;
        EXPECT_FALSE(fit.result) << MethodName(fit.method);
        EXPECT_EQ(fit.failure, "Noch nicht angepasst") << MethodName(fit.method);
    }
    ASSERT_TRUE(document.ChosenFit().result);
    const double drawnLow = document.ChosenFit().result->monteCarlo.at(0).low;

    document.Refit(FitScope::AllMethods);
    EXPECT_TRUE(document.AreAllFitsCurrent());
    EXPECT_EQ(document.ChosenFit().result->monteCarlo.at(0).low, drawnLow);  // kept, not drawn again
    for (std::size_t method = 0; method < AllMethods.size(); ++method) {
        const MethodFit& fit = document.Fits()[method];
        const MethodFit& expected = everyMethod.Fits()[method];
        ASSERT_EQ(fit.result.has_value(), expected.result.has_value()) << MethodName(fit.method);
        if (fit.result) {
            EXPECT_EQ(fit.result->parameters[0].value, expected.result->parameters[0].value);
        }
    }

    document.SetInFit(0, false);  // an edit: both stale, the chosen one refitted alone
    EXPECT_FALSE(document.IsFitCurrent());
    EXPECT_FALSE(document.AreAllFitsCurrent());
    document.Refit(FitScope::ChosenMethod);
    EXPECT_EQ(document.ChosenFit().result->n, 8);
    EXPECT_FALSE(document.Fits()[static_cast<std::size_t>(Method::Gibbs)].result);
}

TEST(MeasurementDocument, ClearingCellsIsOneStepOverTheRowsTheyAreIn) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, Published);
    const DocumentChange change = document.ClearCells(
        {{1, Column::Rate}, {3, Column::Temperature}, {3, Column::InFit}, {20, Column::Rate}});
    EXPECT_EQ(change.first, 1u);  // rows 2 to 4 replaced, the others untouched
    EXPECT_EQ(change.removed, 3u);
    EXPECT_EQ(change.inserted, 3u);
    EXPECT_EQ(document.Row(1), (MeasurementRow{"55", ""}));
    EXPECT_EQ(document.Row(2), (MeasurementRow{"60", "3,76E-06"}));
    EXPECT_EQ(document.Row(3), (MeasurementRow{"", "7,33E-06"}));  // "Im Fit" stays
    EXPECT_EQ(document.UndoName(), "Zellen leeren");
    EXPECT_FALSE(document.ClearCells({{1, Column::Rate}}).any);  // blank already: no step
    EXPECT_FALSE(document.ClearCells({{20, Column::Rate}}).any);  // beyond the rows
    document.Undo();
    EXPECT_EQ(document.Row(1), (MeasurementRow{"55", "1,91E-06"}));
    EXPECT_EQ(document.Row(3), (MeasurementRow{"65", "7,33E-06"}));
}

// The quick answer fits what the chosen method's text needs, to the same bits
// as the full refit, Monte Carlo included; the rest waits for Refit().
TEST(MeasurementDocument, RefitOfTheChosenMethodFitsWhatItsTextNeeds) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, Published);
    for (std::size_t row = 0; row < 9; ++row) document.SetCell(row, Column::RateUncertainty, "3 %");
    document.ChooseMethod(Method::Gibbs);
    document.ChooseMonteCarlo({1000, 7});
    document.Refit(FitScope::ChosenMethod);
    ASSERT_EQ(document.Fits().size(), AllMethods.size());
    for (const MethodFit& fit : document.Fits()) {
        const bool needed = fit.method == Method::Gibbs || fit.method == Method::Arrhenius;
        EXPECT_EQ(fit.result.has_value(), needed) << MethodName(fit.method);
        if (!needed) {
            EXPECT_EQ(fit.failure, NotFittedYet) << MethodName(fit.method);
        }
    }
    const FitResult quick = *document.ChosenFit().result;
    EXPECT_EQ(quick.monteCarlo.size(), 2u);
    document.Refit();
    const FitResult& full = *document.ChosenFit().result;
    EXPECT_EQ(quick.parameters[0].value, full.parameters[0].value);
    EXPECT_EQ(quick.monteCarlo[0].low, full.monteCarlo[0].low);
    EXPECT_EQ(quick.monteCarlo[1].high, full.monteCarlo[1].high);
}

TEST(MeasurementDocument, GibbsTemperatureIsInTsUnit) {
    MeasurementDocument document(',', {TemperatureUnit::Kelvin});
    document.SetGibbsTemperature("298,15");
    EXPECT_DOUBLE_EQ(*document.GibbsVerdict().value, 25);
    document.SetGibbsTemperature("x");
    EXPECT_EQ(document.GibbsVerdict().error, "ΔG‡ bei der Mitte des Bereichs: 'x' ist kein gültiger Gleitkommawert");
    document.SetGibbsTemperature(" ");
    EXPECT_FALSE(document.GibbsVerdict().value);
    EXPECT_EQ(document.GibbsVerdict().error, "");
}

// Every edit is one step, named as the window names it, and undo gives back the
// rows, units and separator before it.
TEST(MeasurementDocument, EveryEditIsOneUndoStep) {
    const struct {
        const char* name;
        void (*edit)(MeasurementDocument&);
    } edits[] = {
        {"Eingabe", [](MeasurementDocument& d) { d.SetCell(1, Column::Rate, "abc"); }},
        {"Eingabe", [](MeasurementDocument& d) { d.SetCell(2, Column::Temperature, "80"); }},
        {"Einfügen", [](MeasurementDocument& d) { d.Paste(1, Column::Rate, "5e-3\n6e-3\n7e-3\n"); }},
        {"Einfügen", [](MeasurementDocument& d) { d.Paste(0, Column::Temperature, "T in K;k in 1/s\n300;1\n310;2\n"); }},
        {"Einfügen", [](MeasurementDocument& d) { d.Paste(0, Column::Temperature, "50.5\t1.5e-3\n"); }},
        {"Öffnen", [](MeasurementDocument& d) { d.Open("T/K;k_per_s\n300;1\n", {}); }},
        {"Zeilen einfügen", [](MeasurementDocument& d) { d.InsertRows(1, 2); }},
        {"Zeilen löschen", [](MeasurementDocument& d) { d.RemoveRows(0, 5); }},
        {"Punkt auslassen", [](MeasurementDocument& d) { d.SetInFit(0, false); }},
        {"Einheiten ändern",
         [](MeasurementDocument& d) { d.SetUnits({TemperatureUnit::Kelvin, *RateUnitByText("1/s"), false}); }},
        {"Dezimaltrennzeichen ändern", [](MeasurementDocument& d) { d.SetDecimalSeparator('.'); }},
    };
    for (const auto& c : edits) {
        SCOPED_TRACE(c.name);
        MeasurementDocument document(',');
        document.Paste(0, Column::Temperature, "50\t1e-3\n60\t2e-3\n");
        const std::vector<MeasurementRow> rows = document.Rows();
        const MeasurementUnits units = document.Units();
        const char separator = document.DecimalSeparator();
        c.edit(document);
        EXPECT_EQ(document.UndoName(), c.name);
        const std::vector<MeasurementRow> edited = document.Rows();
        document.Undo();
        EXPECT_EQ(document.Rows(), rows);
        EXPECT_EQ(document.Units(), units);
        EXPECT_EQ(document.DecimalSeparator(), separator);
        EXPECT_EQ(document.UndoName(), "Einfügen");  // the first paste, alone
        EXPECT_EQ(document.RedoName(), c.name);
        document.Redo();
        EXPECT_EQ(document.Rows(), edited);
        EXPECT_TRUE(document.IsModified());
    }
}

TEST(MeasurementDocument, AnEditThatChangesNothingIsNoStep) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, "50\t1e-3\n");
    EXPECT_FALSE(document.SetCell(0, Column::Temperature, "50").any);
    EXPECT_FALSE(document.SetCell(1, Column::Temperature, "").any);  // the row to type into left empty
    EXPECT_FALSE(document.SetInFit(0, true).any);
    EXPECT_FALSE(document.SetDecimalSeparator(',').any);
    EXPECT_FALSE(document.RemoveRows(1, 3).any);
    document.MarkSaved();
    EXPECT_FALSE(document.IsModified());
    document.Undo();
    EXPECT_TRUE(document.IsModified());
    document.Redo();
    EXPECT_FALSE(document.IsModified());
}

TEST(MeasurementDocument, PasteWithAHeaderSetsTheUnitsAndSaysWhatItSwitched) {
    MeasurementDocument document(',');
    const EditOutcome outcome = document.Paste(0, Column::Rate, "T in K,k in 1/s,Im Fit\n313.0,4.3E-04,ja\n323.0,1.2E-03,nein\n");
    EXPECT_EQ(document.DecimalSeparator(), '.');
    EXPECT_EQ(outcome.notes,
              std::vector<std::string>{"Die Zahlen verwenden '.' als Dezimaltrennzeichen; so gelesen."});
    EXPECT_EQ(document.Units().temperature, TemperatureUnit::Kelvin);
    EXPECT_EQ(document.Units().rate.name, "1/s");
    EXPECT_EQ(CellsOf(document, Column::Temperature), (std::vector<std::string>{"313.0", "323.0"}));
    EXPECT_FALSE(document.Row(1).inFit);
    EXPECT_EQ(document.StateOf(0), RowState::Fitted);
    document.Undo();
    EXPECT_EQ(document.DecimalSeparator(), ',');
    EXPECT_EQ(document.RowCount(), 0u);
}

TEST(MeasurementDocument, PasteWithoutAHeaderGoesWhereTheCellIs) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, "50\t1e-3\n60\t2e-3\n");
    const EditOutcome outcome = document.Paste(1, Column::Rate, "5e-3\t0,1\tnein\tNotiz\n7e-3\n");
    EXPECT_EQ(CellsOf(document, Column::Rate), (std::vector<std::string>{"1e-3", "5e-3", "7e-3"}));
    EXPECT_EQ(document.Row(1).rateUncertainty, "0,1");
    EXPECT_EQ(document.Row(1).temperatureUncertainty, "nein");  // a u(T) cell, to be marked bad
    EXPECT_EQ(outcome.cellsNotTaken, 1);
    EXPECT_EQ(outcome.notes,
              std::vector<std::string>{"1 Zellen rechts der Spalte u(T) nicht eingefügt: die Tabelle hat vier Spalten; ihre Zeilen sind ungültig"});
    EXPECT_EQ(document.Row(2).temperature, "");
}

// Cells a paste puts beyond the table are kept with their row, which is bad for
// them until u(T) is typed anew: no fit from a row whose cells were split.
TEST(MeasurementDocument, CellsBeyondTheTableMakeTheirRowBad) {
    MeasurementDocument document('.');
    const EditOutcome pasted = document.Paste(0, Column::Temperature, "20\t5e-6\n30\t2e-5\n40\t4e-5\t\t\tja\t7\t8\n");
    EXPECT_EQ(pasted.cellsNotTaken, 2);
    EXPECT_EQ(pasted.notes.back(),
              "2 Zellen rechts der Spalte u(T) nicht eingefügt: die Tabelle hat vier Spalten; ihre Zeilen sind ungültig");
    EXPECT_EQ(document.Row(2).surplus, "7\t8");
    EXPECT_EQ(document.StateOf(2), RowState::Bad);
    EXPECT_EQ(document.CellMessage(2, Column::TemperatureUncertainty),
              "Zeile 3, Spalte 4: '7' ist eine Spalte zu viel: die Tabelle hat die Spalten T, k, u(k), u(T) und Im Fit");
    EXPECT_EQ(document.Points().fitted.size(), 2u) << "the row with the surplus is not fitted";
    try {
        (void)document.SaveText(false);
        ADD_FAILURE() << "a surplus saved would be lost";
    } catch (const InputError& error) {
        EXPECT_EQ(error.Message(), "Zeile 3, Spalte 3: " + SurplusCellsMessage("7\t8"));  // after T and k
    }
    document.SetCell(2, Column::TemperatureUncertainty, "");
    EXPECT_EQ(document.Row(2).surplus, "");
    EXPECT_EQ(document.StateOf(2), RowState::Fitted);
    document.Undo();
    EXPECT_EQ(document.Row(2).surplus, "7\t8") << "undo gives the cells back";
    document.Paste(2, Column::Temperature, "40\t4e-5\n");
    EXPECT_EQ(document.StateOf(2), RowState::Fitted) << "the row pasted anew is the row";
}

TEST(MeasurementDocument, ABadHeaderChangesNothing) {
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, "50\t1e-3\n");
    for (const char* text : {"x\ty\n50\t1\n", "T in °F\tk\n50\t1\n"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(document.Paste(0, Column::Temperature, text), InputError);
        EXPECT_THROW(document.Open(text, {}), InputError);
        EXPECT_EQ(document.RowCount(), 1u);
        EXPECT_EQ(document.UndoName(), "Einfügen");
    }
}

TEST(MeasurementDocument, SavedTextOpensAsTheSameDocument) {
    MeasurementDocument document(',', {TemperatureUnit::Kelvin, *RateUnitByText("1/min"), true});
    document.Paste(0, Column::Temperature, "323,15\t5,7E-05\t3\t0,1\n333,15\t2,3E-04\t3\t0,1\n");
    document.SetInFit(1, false);
    for (const bool spreadsheet : {false, true}) {
        SCOPED_TRACE(spreadsheet);
        MeasurementDocument opened('.');
        opened.Open(document.SaveText(spreadsheet), {.usualDecimalSeparator = '.'});
        EXPECT_EQ(opened.Rows(), document.Rows());
        EXPECT_EQ(opened.Units(), document.Units());
        EXPECT_EQ(opened.DecimalSeparator(), ',');
    }
}

// 100,000 rows: an edit reads its row, not the others (a bad cell elsewhere
// keeps the verdict it had, and the change names one row).
TEST(MeasurementDocument, AnEditOfOneRowOfManyChangesThatRowOnly) {
    std::string text;
    for (int row = 0; row < 100'000; ++row) text += std::to_string(20 + row % 50) + "\t1,5e-3\n";
    MeasurementDocument document(',');
    document.Paste(0, Column::Temperature, text);
    ASSERT_EQ(document.RowCount(), 100'000u);
    const DocumentChange change = document.SetCell(5000, Column::Rate, "x");
    EXPECT_EQ(change.first, 5000u);
    EXPECT_EQ(change.removed, 1u);
    EXPECT_EQ(change.inserted, 1u);
    EXPECT_FALSE(change.everyRow);
    EXPECT_EQ(document.Points().badRows, std::vector<std::size_t>{5000});
    EXPECT_EQ(document.Points().fitted.size(), 99'999u);
}

}  // namespace
