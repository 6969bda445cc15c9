// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/sheet/sheet_formula.h"

#include <stdexcept>

#include "common/numbers/extended_decimal.h"

namespace common {
namespace {

// The multiplication sign is a multi-byte UTF-8 sequence, so it is matched and skipped as a
// string, never as one char.
constexpr std::string_view kTimes = "·";

// Only ASCII letters, digits and underscore count, so any byte of a multi-byte character ends a
// name.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A name of `symbols` standing at `at` on its own, the longest and latest defined; or -1.
int SymbolAt(std::string_view text, std::size_t at, const std::vector<SheetSymbol>& symbols) {
  // A match must begin a name: after a name character or a full stop it would sit inside a longer
  // word or a literal, so «s» is never found in «Rsw» or in «8s».
  if (at > 0 && (IsNameChar(text[at - 1]) || text[at - 1] == '.')) return -1;
  int found = -1;
  for (int i = 0; i < static_cast<int>(symbols.size()); ++i) {
    const std::string& name = symbols[i].name;
    if (name.empty() || text.compare(at, name.size(), name) != 0) continue;
    const std::size_t end = at + name.size();
    // It must end there too: a following name character, full stop or «^» means the name is only
    // the head of something longer.
    if (end < text.size() && (IsNameChar(text[end]) || text[end] == '.' || text[end] == '^')) {
      continue;
    }
    // A longer name beats a shorter one and, through >=, the later of two equal names wins; with
    // «Lr» and «Lr/1000» both defined, «Lr/1000» is taken whole.
    if (found < 0 || name.size() >= symbols[found].name.size()) found = i;
  }
  return found;
}

// The operand of a faulting operation, as a range of tokens.
struct Node {
  Ext value;
  // Both ends index the formula's own tokens, spaces included, so Why can read the operand back
  // from the formula.
  std::size_t first;
  std::size_t last;  // one past the end
};

// Thrown in place of the arithmetic's own fault where the cause is to be named.
struct NamedFault {
  // It is not a std::exception, and it is thrown only when the evaluator has the symbols, that is
  // from FormulaFault, which catches it.
  std::string cause;
};

// Recursive descent over the non-space tokens: Sum takes + and -, Product · and /, Unary a leading
// minus, Primary the rest, so a-b·c groups as a-(b·c). Each result carries its span; with symbols
// given, a failing division or function is rethrown as a NamedFault naming the operand behind it.
class Evaluator {
 public:
  Evaluator(const Formula& formula, const std::function<long double(int)>& valueOf,
            const std::vector<SheetSymbol>* symbols)
      : formula_(formula), valueOf_(valueOf), symbols_(symbols) {
    // Spaces are left out of the walk, but their indices stay, so spans still point into the full
    // formula.
    for (std::size_t i = 0; i < formula.size(); ++i) {
      if (formula[i].kind != FormulaToken::Kind::Space) tokens_.push_back(i);
    }
  }

  Ext Run() {
    const Node node = Sum();
    if (at_ != tokens_.size()) throw std::invalid_argument("formula");
    return node.value;
  }

 private:
  const FormulaToken* Peek() const {
    return at_ < tokens_.size() ? &formula_[tokens_[at_]] : nullptr;
  }
  bool TakeOperator(std::string_view op) {
    const FormulaToken* token = Peek();
    if (!token || token->kind != FormulaToken::Kind::Operator || token->text != op) return false;
    ++at_;
    return true;
  }
  void Expect(std::string_view op) {
    if (!TakeOperator(op)) throw std::invalid_argument("formula");
  }
  // The formula index of the next token, or the formula's size at the end; it opens each span and
  // closes a bracketed one.
  std::size_t Here() const { return at_ < tokens_.size() ? tokens_[at_] : formula_.size(); }

  Node Sum() {
    Node left = Product();
    for (;;) {
      if (TakeOperator("+")) {
        const Node right = Product();
        // Sums, differences and products pass no divisor, so their errors are rethrown unnamed.
        left = Combine(
            left, right, [&] { return left.value + right.value; }, nullptr);
      } else if (TakeOperator("-")) {
        const Node right = Product();
        left = Combine(
            left, right, [&] { return left.value - right.value; }, nullptr);
      } else {
        return left;
      }
    }
  }

  Node Product() {
    Node left = Unary();
    for (;;) {
      if (TakeOperator(kTimes)) {
        const Node right = Unary();
        left = Combine(
            left, right, [&] { return left.value * right.value; }, nullptr);
      } else if (TakeOperator("/")) {
        const Node right = Unary();
        // Only division hands over its right operand, the one a zero divisor is named from.
        left = Combine(
            left, right, [&] { return left.value / right.value; }, &right);
      } else {
        return left;
      }
    }
  }

  Node Unary() {
    const std::size_t first = Here();
    if (TakeOperator("-")) {
      const Node operand = Unary();
      return {Ext(0) - operand.value, first, operand.last};
    }
    return Primary();
  }

  Node Primary() {
    const FormulaToken* token = Peek();
    if (!token) throw std::invalid_argument("formula");
    const std::size_t first = Here();
    ++at_;
    switch (token->kind) {
      case FormulaToken::Kind::Number:
        return {token->number, first, first + 1};
      case FormulaToken::Kind::Pi:
        return {kPi, first, first + 1};
      case FormulaToken::Kind::Symbol:
        return {valueOf_(token->symbol), first, first + 1};
      case FormulaToken::Kind::Function:
        return Call(token->text, first);
      case FormulaToken::Kind::Operator:
        // Of the operators only «(» opens a primary, its span running past «)»; any other operator
        // or an Other token makes the formula malformed.
        if (token->text == "(") {
          Node inner = Sum();
          Expect(")");
          return {inner.value, first, Here()};
        }
        [[fallthrough]];
      default:
        throw std::invalid_argument("formula");
    }
  }

  Node Call(const std::string& name, std::size_t first) {
    Expect("(");
    const Node argument = Sum();
    // max and min need at least two arguments, each further one after «,» or «;», which may be
    // mixed; comparison is strict, so of equal values the first is kept.
    if (name == "max" || name == "min") {
      const bool greatest = name == "max";
      Ext found = argument.value;
      do {
        if (!TakeOperator(",")) Expect(";");
        const Ext other = Sum().value;
        if (greatest ? other.value() > found.value() : other.value() < found.value()) found = other;
      } while (!TakeOperator(")"));
      return {found, first, Here()};
    }
    Expect(")");
    const std::size_t last = Here();
    try {
      if (name == "sqrt") return {Sqrt(argument.value), first, last};
      if (name == "sin") return {Sin(argument.value), first, last};
      if (name == "exp") return {Exp(argument.value), first, last};
      if (name == "ln") return {Ln(argument.value), first, last};
    } catch (const FloatingPointError& error) {
      // Without symbols, or on overflow, the error goes on as it is; otherwise sqrt's error is
      // named as a negative number under the root and any other by whether its argument is zero or
      // negative.
      if (!symbols_ || dynamic_cast<const EOverflow*>(&error)) throw;
      const bool zero = argument.value.value() == 0;
      std::string what = name == "sqrt" ? "под корнем отрицательное число"
                         : zero         ? "логарифм нуля"
                                : "логарифм отрицательного числа";
      throw NamedFault{what + " (" + Why(argument, zero) + ")"};
    }
    throw std::invalid_argument("formula");
  }

  // Runs one binary operation, the result spanning both operands. Only a division, with symbols
  // given and an error other than overflow, is renamed: as zero by zero where the dividend is zero
  // too, else as division by zero, the divisor explained by Why.
  template <class Operation>
  Node Combine(const Node& left, const Node& right, Operation&& operation, const Node* divisor) {
    try {
      return {operation(), left.first, right.last};
    } catch (const FloatingPointError& error) {
      if (!symbols_ || !divisor || dynamic_cast<const EOverflow*>(&error)) throw;
      const bool zeroByZero = left.value.value() == 0;
      throw NamedFault{std::string(zeroByZero ? "деление нуля на ноль" : "деление на ноль") + " (" +
                       Why(*divisor, true) + ")"};
    }
  }

  // What makes an operand zero (or negative): the symbol behind it, followed back through the
  // steps that found it to an input.
  std::string Why(const Node& node, bool zero) const {
    return Why(formula_, node.first, node.last, zero);
  }

  // Reports the first symbol of the span whose value is zero (or negative): an input or table
  // value as «name = text»; a step's value as «name = 0» or «name < 0», then after a colon the
  // same search through that step's formula, as in «qsw < 0: A = -0,57».
  std::string Why(const Formula& formula, std::size_t first, std::size_t last, bool zero) const {
    const auto offends = [&](long double value) { return zero ? value == 0 : value < 0; };
    for (std::size_t i = first; i < last; ++i) {
      if (formula[i].kind != FormulaToken::Kind::Symbol) continue;
      const SheetSymbol& symbol = (*symbols_)[formula[i].symbol];
      if (!offends(symbol.value)) continue;
      if (symbol.step < 0) return symbol.name + " = " + symbol.text;
      std::string why = symbol.name + (zero ? " = 0" : " < 0");
      const std::string behind = Why(symbol.formula, 0, symbol.formula.size(), zero);
      if (!behind.empty()) why.append(": ").append(behind);
      return why;
    }
    // In a step's formula a miss gives "", so the caller stops at the step's name; at the top the
    // operand's own text is reported, as «a-b = 0» where a and b are equal.
    if (&formula != &formula_) return "";
    std::string text;
    for (std::size_t i = first; i < last; ++i) text += formula[i].text;
    return text + (zero ? " = 0" : " < 0");
  }

  const Formula& formula_;
  const std::function<long double(int)>& valueOf_;
  const std::vector<SheetSymbol>* symbols_;
  std::vector<std::size_t> tokens_;
  std::size_t at_ = 0;
};

// Whether the token, spaces aside, stands alone: as the whole formula, or between «(», «,» or «;»
// and «)», «,» or «;», as a in «max(a; b)». There a negative number or a power of ten needs no
// brackets of its own.
bool Bracketed(const Formula& formula, std::size_t at) {
  std::size_t before = at;
  while (before > 0 && formula[before - 1].kind == FormulaToken::Kind::Space) --before;
  std::size_t after = at + 1;
  while (after < formula.size() && formula[after].kind == FormulaToken::Kind::Space) ++after;
  const bool first = before == 0;
  const bool last = after == formula.size();
  if (first && last) return true;
  const auto is = [&](std::size_t i, std::string_view op) {
    return formula[i].kind == FormulaToken::Kind::Operator && formula[i].text == op;
  };
  const bool opens = !first && (is(before - 1, "(") || is(before - 1, ",") || is(before - 1, ";"));
  const bool closes = !last && (is(after, ")") || is(after, ",") || is(after, ";"));
  return opens && closes;
}

}  // namespace

// Symbols are tried before numbers and words, so a step named by its formula, such as
// «0.25·Rbt·b», is taken whole, and a symbol hides a function or pi of the same name. Nothing is
// rejected here: unknown text becomes Other tokens, which only evaluation refuses.
Formula ParseFormula(std::string_view text, const std::vector<SheetSymbol>& symbols) {
  Formula formula;
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ') {
      formula.push_back({FormulaToken::Kind::Space, " "});
      ++at;
      continue;
    }
    if (const int symbol = SymbolAt(text, at, symbols); symbol >= 0) {
      formula.push_back({FormulaToken::Kind::Symbol, symbols[symbol].name, symbol});
      at += symbols[symbol].name.size();
      continue;
    }
    if (IsDigit(c)) {
      // A literal is a run of digits and full stops, kept as written for printing and read by
      // ReadExtended for its value.
      std::size_t end = at;
      while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) ++end;
      const std::string literal(text.substr(at, end - at));
      formula.push_back({FormulaToken::Kind::Number, literal, -1, ReadExtended(literal)});
      at = end;
      continue;
    }
    if (IsNameChar(c)) {
      std::size_t end = at;
      while (end < text.size() && IsNameChar(text[end])) ++end;
      const std::string name(text.substr(at, end - at));
      const bool function = name == "sqrt" || name == "sin" || name == "exp" || name == "ln" ||
                            name == "max" || name == "min";
      formula.push_back({function       ? FormulaToken::Kind::Function
                         : name == "pi" ? FormulaToken::Kind::Pi
                                        : FormulaToken::Kind::Other,
                         name});
      at = end;
      continue;
    }
    if (text.compare(at, kTimes.size(), kTimes) == 0) {
      formula.push_back({FormulaToken::Kind::Operator, std::string(kTimes)});
      at += kTimes.size();
      continue;
    }
    // Any other byte is an operator if listed, else Other; a multi-byte character thus becomes
    // several one-byte tokens, which print back as written.
    const bool op =
        c == '/' || c == '+' || c == '-' || c == '(' || c == ')' || c == ',' || c == ';';
    formula.push_back(
        {op ? FormulaToken::Kind::Operator : FormulaToken::Kind::Other, std::string(1, c)});
    ++at;
  }
  return formula;
}

namespace {

// Brackets around one symbol alone, as «(Lr/1000)» or «(h0^2·8·Rbt·b)» enclose a step's value,
// are dropped once the number is put in: the index of the closing bracket, or 0.
std::size_t LoneSymbolBrackets(const Formula& formula, std::size_t open) {
  const auto isOperator = [&](std::size_t i, std::string_view op) {
    return formula[i].kind == FormulaToken::Kind::Operator && formula[i].text == op;
  };
  if (!isOperator(open, "(")) return 0;
  // A call's brackets stay: the «(» must not directly follow a function name. Returning 0 for none
  // is unambiguous, as a closing bracket after an opening one is never at index 0.
  if (open > 0 && formula[open - 1].kind == FormulaToken::Kind::Function) return 0;
  std::size_t i = open + 1;
  while (i < formula.size() && formula[i].kind == FormulaToken::Kind::Space) ++i;
  if (i == formula.size() || formula[i].kind != FormulaToken::Kind::Symbol) return 0;
  ++i;
  while (i < formula.size() && formula[i].kind == FormulaToken::Kind::Space) ++i;
  return i < formula.size() && isOperator(i, ")") ? i : 0;
}

// `text` with the decimal separator for each full stop between two digits: a literal («0.25») or
// a literal inside a step's symbol that is its formula («0.25·Rbt·b»).
void AppendWithSeparator(std::string& line, std::string_view text, const Separators& separators) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a full stop with a digit on each side is a decimal point: with a decimal comma «0.25»
    // becomes «0,25», while a stop at an end or beside a letter stays.
    const bool point = text[i] == '.' && i > 0 && IsDigit(text[i - 1]) && i + 1 < text.size() &&
                       IsDigit(text[i + 1]);
    if (point) {
      line.append(separators.decimal);
    } else {
      line += text[i];
    }
  }
}

}  // namespace

std::string FormulaInSymbols(const Formula& formula, const Separators& separators) {
  std::string line;
  for (const FormulaToken& token : formula) AppendWithSeparator(line, token.text, separators);
  return line;
}

std::string FormulaWithNumbers(const Formula& formula,
                               const std::function<std::string(int)>& textOf,
                               const Separators& separators) {
  std::string line;
  // The index of a lone symbol's closing bracket still to be skipped, 0 when none; while set, the
  // symbol is printed without the dropped brackets.
  std::size_t droppedClose = 0;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    const FormulaToken& token = formula[i];
    if (const std::size_t close = LoneSymbolBrackets(formula, i)) {
      droppedClose = close;
      continue;
    }
    if (droppedClose && i == droppedClose) {
      droppedClose = 0;
      continue;
    }
    if (token.kind == FormulaToken::Kind::Number) {
      AppendWithSeparator(line, token.text, separators);
    } else if (token.kind == FormulaToken::Kind::Symbol) {
      const std::string number = textOf(token.symbol);
      // A negative or scientific number keeps brackets unless it already stands alone between
      // them: with b = -3, «a·(b)» and «a·b» give «a·(-3)», while «max(b; 1)» gives «max(-3; 1)».
      const bool needsBrackets =
          (number.front() == '-' || number.find("·10^") != std::string::npos) &&
          (droppedClose || !Bracketed(formula, i));
      if (needsBrackets) {
        line.append("(").append(number).append(")");
      } else {
        line.append(number);
      }
    } else {
      line.append(token.text);
    }
  }
  return line;
}

Ext EvaluateFormula(const Formula& formula, const std::function<long double(int)>& valueOf) {
  // Without symbols nothing is renamed, so the caller sees the same error the calculation's
  // arithmetic throws.
  return Evaluator(formula, valueOf, nullptr).Run();
}

std::string FormulaFault(const Formula& formula, const std::vector<SheetSymbol>& symbols) {
  const std::function<long double(int)> valueOf = [&](int i) { return symbols[i].value; };
  try {
    Evaluator(formula, valueOf, &symbols).Run();
  } catch (const NamedFault& fault) {
    return fault.cause;
  } catch (const EOverflow&) {
    return "результат больше предела чисел";
  } catch (const FloatingPointError&) {
    return "недопустимая операция";
  } catch (const std::invalid_argument&) {
  }
  return "";
}

}  // namespace common
