#include "slantcalc/local_bearing.h"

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

constexpr char kStrong[] = "Прочность сечения достаточна";
constexpr char kWeak[] = "Необходимо косвеное армирование";

struct Inputs {
  const char* concrete;
  const char* loadedArea;
  const char* designArea;
  const char* force;
  LoadKind kind;
};

TEST(LocalBearing, ComparesTheResistanceWithTheForce) {
  struct Case {
    const char* name;
    Inputs in;
    const common::Separators& separators;
    Lines expected;
  } cases[] = {
      {"non-uniform, strong enough",
       {"15", "100", "100", "5000", LoadKind::NonUniform},
       kDot,
       {kStrong, "6,450.00>5000", ""}},
      {"non-uniform, too weak",
       {"15", "100", "100", "7000", LoadKind::NonUniform},
       kDot,
       {kWeak, "6,450.00<7000", ""}},
      {"uniform raises the resistance",
       {"15", "100", "100", "7000", LoadKind::Uniform},
       kDot,
       {kStrong, "8,600.00>7000", ""}},
      {"the force is echoed as typed",
       {"15", "100", "100", "5000.0", LoadKind::NonUniform},
       kComma,
       {kStrong, "6\u00A0450,00>5000.0", ""}},
      // Nb = N satisfies N <= Nb.
      {"resistance equal to the force",
       {"15", "100", "100", "6450", LoadKind::NonUniform},
       kDot,
       {kStrong, "6,450.00=6450", ""}},
      {"design area eight times: phi 2",
       {"15", "100", "800", "0", LoadKind::Uniform},
       kDot,
       {kStrong, "17,200.00>0", ""}},
      {"design area a thousand times: phi 10, no bound",
       {"15", "100", "100000", "0", LoadKind::Uniform},
       kDot,
       {kStrong, "86,000.00>0", ""}},
      {"design area below the loaded area",
       {"40", "8", "1", "0", LoadKind::Uniform},
       kDot,
       {kStrong, "896.00>0", ""}},
      {"class 25, cube root of 4",
       {"25", "100", "400", "20000", LoadKind::NonUniform},
       kDot,
       {kWeak, "17,620.15<20000", ""}},
      {"a negative force",
       {"20", "50", "50", "-1", LoadKind::NonUniform},
       kDot,
       {kStrong, "4,387.50>-1", ""}},
  };
  for (const Case& c : cases) {
    const Inputs& in = c.in;
    EXPECT_EQ(
        LocalBearing(in.concrete, in.loadedArea, in.designArea, in.force, in.kind, c.separators),
        c.expected)
        << "case " << c.name;
  }
}

TEST(LocalBearing, RefusesWithoutAResult) {
  struct Case {
    const char* name;
    Inputs in;
    const char* expected;
  } cases[] = {
      {"empty loaded area", {"15", "", "100", "5000", LoadKind::NonUniform}, "EZeroDivide"},
      {"both areas empty", {"15", "", "", "5000", LoadKind::NonUniform}, "EInvalidOp"},
      {"empty design area: log of 0",
       {"15", "100", "", "5000", LoadKind::NonUniform},
       "EZeroDivide"},
      {"negative ratio: log of a negative",
       {"15", "100", "-100", "5000", LoadKind::Uniform},
       "EInvalidOp"},
      {"no class picked",
       {"", "100", "100", "5000", LoadKind::NonUniform},
       "Не выбран класс бетона"},
      {"a reinforcement class is no concrete class",
       {"240", "100", "100", "5000", LoadKind::Uniform},
       "Не выбран класс бетона"},
  };
  for (const Case& c : cases) {
    const Inputs& in = c.in;
    EXPECT_EQ(FaultOf([&] {
                LocalBearing(in.concrete, in.loadedArea, in.designArea, in.force, in.kind, kDot);
              }),
              c.expected)
        << "case " << c.name;
  }
}

}  // namespace
}  // namespace slantcalc
