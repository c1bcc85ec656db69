// The extension module ardelvik._core; the package ardelvik (ardelvik/__init__.py)
// is its public face.
#include "Barrier.h"
#include "Faults.h"
#include "Fits.h"
#include "PointsFile.h"
#include "Rates.h"
#include "Traces.h"

PYBIND11_MODULE(_core, module) {
    module.doc() = "The exact core and the Eyring analysis of Ardelvik.";
    pyardelvik::RegisterFaultTranslator();
    pyardelvik::BindRates(module);
    pyardelvik::BindFits(module);
    pyardelvik::BindReadPoints(module);
    pyardelvik::BindTraces(module);
    pyardelvik::BindBarrier(module);
}
