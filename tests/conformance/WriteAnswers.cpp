// Writes each corpus case's expected answer anew, beside its input, from the
// document as it reads the case now:
//   build/tests/conformance/write_conformance_answers tests/conformance/cases
// Run it after a change of the rules, and read the difference before committing.
#include "Corpus.h"
#include "DocumentAnswer.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: write_conformance_answers ORDNER\n";
        return 2;
    }
    for (const conformance::Case& c : conformance::CasesIn(argv[1])) {
        std::ofstream(c.answer, std::ios::binary) << conformance::DocumentAnswer(conformance::FileBytes(c.input), conformance::ReadChoices(conformance::FileBytes(c.choices)));
        std::cout << c.answer.string() << '\n';
    }
}
