#include "slantcalc/sheet.h"

namespace slantcalc {

void StartSheet(common::CalculationTrace& trace, const char* tabCaption,
                const common::Separators& separators) {
  trace.SetHeading(tabCaption, "Методика: СНиП 2.03.01-84, единицы кгс и см", separators);
}

void AddStrength(common::CalculationTrace& trace, const char* symbol, const char* classLabel,
                 std::string_view classText, std::optional<double> strength, const char* missing) {
  if (!strength) {
    trace.AddTableValue({symbol, ", ", missing});
    return;
  }
  trace.AddTableValue({symbol, ", ", classLabel, classText, " = ", *strength,
                       " кгс/см2 = ", *strength * common::kMegapascalsPerKgfCm2, " МПа"});
}

}  // namespace slantcalc
