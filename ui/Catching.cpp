#include "Catching.h"

#include "Application.h"

#include <numtext/Faults.h>
#include <numtext/FloatEnvironment.h>

#include <new>

void ReportCaughtException(TObject* sender) noexcept {
    try {
        throw;
    } catch (const numtext::EExternal& fault) {
        numtext::ResetFloatUnit();
        Application->HandleException(sender, fault);
    } catch (const numtext::Exception& failure) {
        Application->HandleException(sender, failure);
    } catch (const std::bad_alloc&) {
        Application->HandleException(sender, numtext::EOutOfMemory());
    } catch (const std::exception& failure) {
        Application->HandleException(sender, numtext::Exception(failure.what()));
    } catch (...) {
        Application->HandleException(sender, numtext::Exception(""));
    }
}
