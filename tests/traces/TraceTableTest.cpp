// The reader of trace tables: both shapes, units from the header, the
// measurement reader's separators and encodings, and the place of every fault.
#include <traces/TraceTable.h>

#include <gtest/gtest.h>

#include <string>

using namespace traces;

namespace {

struct Shape {
    const char* why;
    std::string text;
    std::size_t traces;
    double celsius0;      // of the first trace
    double lastT;         // the first trace's last t, in s
    double lastY;         // its last signal
    std::optional<double> concentration;  // of the first trace, mol/L
    bool wide;
};

const Shape shapes[] = {
    {"long, ms and °C, decimal comma", "t in ms;A;T in °C\n0;0,50;25\n10;0,41;25\n0;0,5;35\n10;0,3;35\n", 2, 25, 0.01, 0.41, {}, false},
    {"long, K, a replicate begins where t goes back", "t/s\tAbsorbanz\tT/K\n0\t1\t298.15\n1\t0.5\t298.15\n0\t1\t298.15\n2\t0.2\t298.15\n", 2, 25, 1, 0.5, {}, false},
    {"long, named runs and a concentration in mM", "Zeit (min);Signal;T [°C];Lauf;c(SCN-) in mM\n0;1;20;a;2\n1;0,9;20;a;2\n0;1;20;b;2\n", 2, 20, 60, 0.9, 2e-3, false},
    {"long, [S] in mmol/L, columns in another order", "[S] in mmol/L;T in °C;t in s;F\n5;25;0;10\n5;25;1;8\n", 1, 25, 1, 8, 5e-3, false},
    {"wide, one column a trace", "t/s;25 °C;35 °C\n0;0,50;0,50\n1;0,41;0,33\n2;;0,2\n", 2, 25, 1, 0.41, {}, true},
    {"wide, T = in K and a concentration", "t in µs\tT = 298,15 K, 2 mM\n0\t1\n5\t0,5\n", 1, 25, 5e-6, 0.5, 2e-3, true},
    {"UTF-8 byte-order mark and CRLF", "\xEF\xBB\xBF" "t in s;E;T in K\r\n0;1;300\r\n1;2;300\r\n", 1, 26.85, 1, 2, {}, false},
    {"cells quoted as spreadsheets write them", "\"t in s\";\"A\";\"T in °C\"\n\"0\";\"1,5\";\"25\"\n\"1\";\"0,5\";\"25\"\n", 1, 25, 1, 0.5, {}, false},
    {"comma-separated, the quoted head holding a comma", "t/s,\"25 °C, 2 mM\"\n0,1\n1,0.5\n", 1, 25, 1, 0.5, 2e-3, true},
    {"a trailing ';' says nothing", "t;A;T;\n0;1;25;\n1;0,5;25;\n", 1, 25, 1, 0.5, {}, false},
    {"UTF-16 LE with its mark", std::string("\xFF\xFEt\0;\0A\0;\0T\0\n\0" "0\0;\0" "1\0;\0" "5\0\n\0", 26), 1, 5, 0, 1, {}, false},
};

TEST(TraceTable, ShapesAndUnits) {
    for (const Shape& shape : shapes) {
        const TraceTable table = ReadTraceTable(shape.text, {.decimalSeparator = ','});
        ASSERT_EQ(table.traces.size(), shape.traces) << shape.why;
        const Trace& first = table.traces.front();
        EXPECT_NEAR(first.celsius, shape.celsius0, 1e-12) << shape.why;
        EXPECT_NEAR(first.t.back(), shape.lastT, 1e-15) << shape.why;
        EXPECT_DOUBLE_EQ(first.y.back(), shape.lastY) << shape.why;
        EXPECT_EQ(first.concentration.has_value(), shape.concentration.has_value()) << shape.why;
        if (shape.concentration) {
            EXPECT_DOUBLE_EQ(*first.concentration, *shape.concentration) << shape.why;
        }
        EXPECT_EQ(table.wide, shape.wide) << shape.why;
    }
}

TEST(TraceTable, NamesNotesAndFiles) {
    const TraceTable table = ReadTraceTable("t;A;T\n0;1;25\n1;0.5;25\n0;1;25\n1;0.6;25\n", {.decimalSeparator = ','});
    ASSERT_EQ(table.traces.size(), 2u);
    EXPECT_EQ(table.traces[0].name, "25 °C");
    EXPECT_EQ(table.traces[1].name, "25 °C (2)");
    // Neither the time's unit nor the decimal separator was named: both said.
    EXPECT_EQ(table.notes, (std::vector<std::string>{"Dezimaltrennzeichen '.' aus den Zahlen erkannt",
                                                     "Die Zeit nennt keine Einheit: gelesen in s"}));
    EXPECT_TRUE(ReadTraceTable("t;A;T\n0;1;25\n", {.timeUnit = "ms"}).notes.empty());

    const TraceTable files = ReadTraceFiles({{"daten/lauf1.csv", "t in s;25 °C\n0;1\n1;0.5\n"},
                                             {"lauf2.csv", "t in s;35 °C;45 °C\n0;1;1\n1;0.5;0.4\n"}});
    ASSERT_EQ(files.traces.size(), 3u);
    EXPECT_EQ(files.traces[0].name, "lauf1.csv");
    EXPECT_EQ(files.traces[2].name, "lauf2.csv: 45 °C");
    try {
        ReadTraceFiles({{"gut.csv", "t;25 °C\n0;1\n"}, {"schlecht.csv", "t;25 °C\n0;x\n"}});
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Message(), "schlecht.csv: Zeile 2, Spalte 2: 'x' ist kein gültiger Gleitkommawert");
    }
}

struct Bad {
    const char* why;
    const char* text;
    int line, column;
    const char* detail;
};

const Bad bads[] = {
    {"no temperature", "Zeit;Signal\n0;1\n", 1, 0, "Die Kopfzeile nennt keine Temperatur: erwartet wird 'T in °C' oder 'T/K'"},
    {"no signal", "t;T\n0;1\n", 1, 0, "Die Kopfzeile nennt kein Signal: erwartet wird 'Signal', 'A' oder je Kurve eine Spalte wie '25 °C'"},
    {"unknown time unit", "t in Tage;A;T\n0;1;2\n", 1, 1, "'t in Tage': die Zeiteinheit 'Tage' kennt das Programm nicht; bekannt: s, ms, µs, min, h"},
    {"unknown column", "t;A;T;Notiz\n", 1, 4, "'Notiz' ist keine bekannte Spalte; bekannt: t, Signal, T, Kurve, [S], oder je Kurve '25 °C'"},
    {"bad number", "t;A;T\n0;x;25\n", 2, 2, "'x' ist kein gültiger Gleitkommawert"},
    {"beyond the range", "t;A;T\n0;1e400;25\n", 2, 2, "'1e400' liegt außerhalb des Zahlenbereichs"},
    {"below absolute zero", "t;A;T/K\n0;1;0\n", 2, 3, "'0' ist keine gültige Temperatur: T muss über 0 K liegen"},
    {"below absolute zero in °C", "t;A;T\n0;1;-300\n", 2, 3, "'-300' ist keine gültige Temperatur: T muss über -273,15 °C liegen"},
    {"below the range", "t;A;T\n0;1e-400;25\n", 2, 2, "'1e-400' liegt unterhalb des Zahlenbereichs: so nahe an 0 lässt sich nicht rechnen"},
    {"a quoted cell holding the separator is one cell", "t;A;T\n0;\"x;y\";25\n", 2, 2, "'x;y' ist kein gültiger Gleitkommawert"},
    {"missing T cell", "t;A;T\n0;1\n", 2, 3, "Zelle fehlt: T"},
    {"cell too many", "t;25 °C\n0;1;2\n", 2, 3, "'2' ist eine Spalte zu viel: die Kopfzeile nennt 2"},
    {"no header", "0;1;25\n", 1, 0, "Die erste Zeile muss die Spalten benennen, etwa 't in s;Signal;T in °C' oder 't in s;25 °C;35 °C'"},
    {"same column twice", "t;A;Signal;T\n", 1, 3, "'Signal' nennt dieselbe Spalte wie Spalte 2"},
    {"unknown concentration unit", "t;A;T;[S] in g/L\n", 1, 4, "'[S] in g/L': die Konzentrationseinheit 'g/L' kennt das Programm nicht; bekannt: mol/L (M), mmol/L (mM), µmol/L (µM), nmol/L (nM)"},
    {"no points", "t;25 °C\n", 0, 0, "Die Tabelle enthält keine Messpunkte"},
};

TEST(TraceTable, FaultsNameTheirPlace) {
    for (const Bad& bad : bads) {
        try {
            ReadTraceTable(bad.text, {.decimalSeparator = ','});
            ADD_FAILURE() << bad.why << ": no error";
        } catch (const analysis::InputError& error) {
            EXPECT_EQ(error.Line(), bad.line) << bad.why;
            EXPECT_EQ(error.Column(), bad.column) << bad.why;
            EXPECT_EQ(error.Detail(), bad.detail) << bad.why;
        }
    }
}

}  // namespace
