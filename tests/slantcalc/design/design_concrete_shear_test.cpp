// SPDX-License-Identifier: GPL-3.0-or-later
// The design by the current code, «Без поперечной арматуры»: the most dangerous C with the load,
// the verdict, and what 10.3.13 still asks of a beam.
#include "slantcalc/design/design_concrete_shear.h"

#include <gtest/gtest.h>

#include "tests/support/calculation_test_support.h"

namespace {

using slantcalc::ConcreteDesignTexts;
using slantcalc::DesignConcreteShear;
using slantcalc::DesignElement;
using slantcalc::DesignUnits;
using test_support::kComma;
using test_support::kDot;

// В20, γb1 0,9: Rbt = 0,81/0,0981 = 8,2569 кг/см2; b = 100 см, h0 = 18 см: Qb,min =
// 0,5·Rbt·b·h0 = 7 431,2 кг, K = 1,5·Rbt·b·h0^2 = 401 284 кг·см. With q = 100 кг/см the ratio
// C·(Q − q·C)/K is largest at C = Q/(2·q) = 40 см within h0 ... 2,22·h0, where Qb = K/C =
// 10 032,1 кг and the force 4 000 кг: k = 0,398720. The strip: 0,3·(10,35/0,0981)·b·h0 =
// 56 972,5 кг.
TEST(DesignConcreteShear, TheMostDangerousCUnderALoadAndTheLinesOfASlabAndABeam) {
  ConcreteDesignTexts slab{
      DesignUnits::KgfCm, "В20", "0,9", DesignElement::Slab, "100", "20", "18", "8000", "100", ""};
  EXPECT_EQ(DesignConcreteShear(slab, kComma, nullptr).lines,
            (std::vector<std::string>{
                "СП 63.13330.2018, кгс, см: без поперечной арматуры, плита, бетон В20, gamma_b1 = "
                "0,9; b = 100 см, h = 20 см, h0 = 18 см; Q = 8000 кг, q = 100 кг/см, N = 0 кг",
                "Наклонное сечение: k = 0,398720 при C = 40,0 см: Q - q·C = 4\u00A0000,0 кг, "
                "Qb = 10\u00A0032,1 кг, Qsw = 0,0 кг",
                "Полоса между наклонными сечениями (8.55): k = 0,140419, phi_n·0,3·Rb·b·h0 = "
                "56\u00A0972,5 кг; наибольшее k = 0,398720",
                "Прочность обеспечена (k = 0,40)",
                "Сплошная плита: поперечную арматуру можно не устанавливать (10.3.13)"}));
  ConcreteDesignTexts beam{
      DesignUnits::KnMm, "B20", "1.0", DesignElement::Beam, "250", "500", "460", "150", "", ""};
  const auto lines = DesignConcreteShear(beam, kDot, nullptr).lines;
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "Прочность не обеспечена (k = 2.90)");
  EXPECT_EQ(lines[4],
            "Балка высотой 150 мм и более: хомуты ставятся и здесь, с шагом не более 0.75·h0 = "
            "345 мм и не более 500 мм, т.е. не более 345 мм (10.3.13)");
}

}  // namespace
