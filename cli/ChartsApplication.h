// Qt's application object for the files ardelvik-cli-charts draws (fit's and
// traces' plots and reports): on the offscreen platform, so no display is
// needed, with a runtime folder of its own where the environment names none
// (Qt would say so in English on standard error), and the axes' numbers
// written with the decimal separator in use. Only these files start it, so
// the output alone does not pay for it.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace cli {

class ChartsApplication {
public:
    explicit ChartsApplication(char decimalSeparator);

private:
    std::unique_ptr<QTemporaryDir> runtimeFolder_;
    int argc_ = 1;
    char name_[13] = "ardelvik-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

}  // namespace cli
