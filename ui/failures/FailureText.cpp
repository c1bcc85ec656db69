/*
 * Builds the failure texts: the box message ending in a period, and the last-resort report giving
 * the exception class, the module holding the raise address and the offset within it.
 * FatalFailureReport turns the exception in flight into that report through WithFailureInFlight.
 */
#include <ui/failures/FailureText.h>

#include <ui/failures/FailureInFlight.h>

#include <numtext/Faults.h>

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <dlfcn.h>

namespace ui {

QString MessageWithPeriod(const std::string& message) {
    return QString::fromStdString(numtext::MessageWithPeriod(message));
}

QString FatalFailureText(const char* className, const void* address, const std::string& message) {
    const auto where = reinterpret_cast<std::uintptr_t>(address);
    // The program's own file as the system names it, so that no application object is needed.
    QString module = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
    std::uintptr_t offset = where - 4096;
    Dl_info info;
    // dladdr finds the loaded module containing the address; for address 0x7f001234 in a module
    // based at 0x7f000000, the offset prints as 00001234.
    if (address && dladdr(address, &info) && info.dli_fname && *info.dli_fname) {
        module = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
        offset = where - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    }
    // An empty message gets no period.
    const bool period = !message.empty() && message.back() != '.';
    return QStringLiteral("Exception %1 in Modul %2 bei %3.\n%4%5")
        .arg(QString::fromUtf8(className), module, QString::number(offset, 16).toUpper().rightJustified(8, u'0'),
             QString::fromStdString(message), period ? QStringLiteral(".") : QString());
}

QString FatalFailureReport() noexcept {
    QString text;
    WithFailureInFlight([&text](const numtext::Exception& failure, const void* address) {
        text = FatalFailureText(failure.ClassName(), address, failure.Message());
    });
    return text;
}

}  // namespace ui
