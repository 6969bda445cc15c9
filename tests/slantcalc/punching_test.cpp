#include "slantcalc/punching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/calculation_test_support.h"

namespace slantcalc {
namespace {

using test_support::FaultOf;
using test_support::kComma;
using test_support::kDot;
using Lines = std::vector<std::string>;

struct Inputs {
  const char* concrete;
  const char* rebar;
  const char* force;
  const char* perimeterHalfSum;
  const char* h0;
};

TEST(Punching, GivesTheVerdictAndTheAreaWhenNeeded) {
  struct Case {
    const char* name;
    Inputs in;
    const common::Separators& separators;
    Lines expected;
  } cases[] = {
      {"concrete suffices",
       {"15", "240", "5000", "100", "10"},
       kDot,
       {"7,645.2 > 5000 Поперечная арматура не требуется", ""}},
      {"the force is echoed as typed",
       {"15", "240", "5000.0", "100", "10"},
       kDot,
       {"7,645.2 > 5000.0 Поперечная арматура не требуется", ""}},
      {"reinforcement needed; two empty lines",
       {"15", "240", "9429.09", "100", "10"},
       kDot,
       {"7,645.2 < 9429.09 Необходима поперечная арматура",
        "Площадь поперечного армирования 1.00 см2", "", ""}},
      {"reinforcement needed, comma separators",
       {"30", "300", "20000", "150", "8"},
       kComma,
       {"14\u00A0678,9 < 20000 Необходима поперечная арматура",
        "Площадь поперечного армирования 2,32 см2", "", ""}},
      // Fb = F satisfies F <= Fb.
      {"resistance equal to the force",
       {"15", "240", "7645.2", "100", "10"},
       kDot,
       {"7,645.2 = 7645.2 Поперечная арматура не требуется", ""}},
      {"no concrete class and no force",
       {"", "240", "0", "100", "10"},
       kDot,
       {"0.0 = 0 Поперечная арматура не требуется", ""}},
      {"no concrete class: the force needs reinforcement",
       {"", "240", "1783.89", "100", "10"},
       kDot,
       {"0.0 < 1783.89 Необходима поперечная арматура", "Площадь поперечного армирования 1.00 см2",
        "", ""}},
      {"zero depth",
       {"15", "240", "1783.89", "100", ""},
       kDot,
       {"0.0 < 1783.89 Необходима поперечная арматура", "Площадь поперечного армирования 1.00 см2",
        "", ""}},
      {"no reinforcement class is not needed below Fb",
       {"15", "", "5000", "100", "10"},
       kDot,
       {"7,645.2 > 5000 Поперечная арматура не требуется", ""}},
      {"a negative force never needs reinforcement",
       {"15", "240", "-5000", "100", "10"},
       kDot,
       {"7,645.2 > -5000 Поперечная арматура не требуется", ""}},
  };
  for (const Case& c : cases) {
    const Inputs& in = c.in;
    EXPECT_EQ(Punching(in.concrete, in.rebar, in.force, in.perimeterHalfSum, in.h0, c.separators),
              c.expected)
        << "case " << c.name;
  }
}

TEST(Punching, FaultsOnlyWhenTheResultNeedsTheFaultingStep) {
  struct Case {
    const char* name;
    Inputs in;
    const char* expected;
  } cases[] = {
      {"no reinforcement class above Fb", {"15", "", "10000", "100", "10"}, "EZeroDivide"},
      {"resistance beyond the double range", {"15", "240", "0", "1e300", "1e10"}, "EOverflow"},
      {"unreadably large force", {"15", "240", "1E400", "100", "10"}, "EOverflow"},
  };
  for (const Case& c : cases) {
    const Inputs& in = c.in;
    EXPECT_EQ(FaultOf([&] {
                Punching(in.concrete, in.rebar, in.force, in.perimeterHalfSum, in.h0, kDot);
              }),
              c.expected)
        << "case " << c.name;
  }
}

}  // namespace
}  // namespace slantcalc
