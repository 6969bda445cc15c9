// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of the inclined-section calculator: six calculator tabs, each with its input
// controls, its "Кнопки" button group and its history log, and the two file dialogs all tabs share.
//
// The class is spread over several files: the frame and the shared parts here and in
// Vozivovadev.cpp, each tab's controls and handlers in a Vozivovadev_<tab>.cpp of its own.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "common/sheet/calculation_trace.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_log.h"
#include "common/ui/keeping/kept_switch.h"
#include "common/ui/sheet/calculation_sheet.h"
#include "slantcalc/current_code.h"

namespace slantcalc {

class CodeDesignWindow;
class TForm2;

// Where CompareWithCode is kept: on at first. A batch run follows the same switch.
inline constexpr common::KeptSetting kCompareWithCodeSetting{"slantcalc", "CompareWithCode", true};

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Creates the window with every control at its start value, and the reference window, hidden.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  TForm2* ReferenceWindow() const { return Form2.get(); }
  // «Расчет по СП 63.13330.2018», beside this window (Ctrl+J).
  CodeDesignWindow* CodeDesign() const { return CodeDesign_.get(); }

  QTabWidget* PageControl1;
  common::FileDialog* OpenDialog1;
  common::FileDialog* SaveDialog1;
  // «Ход расчета», hidden until asked for.
  common::CalculationSheet* Sheet;
  // «Сверять с СП 63.13330.2018» in every history's context menu: whether an entry gains the
  // current code's line. On at first, kept across runs.
  QAction* CompareWithCode;

  // Each tab's calculation on the tab's current texts and options: the lines its «Считать»
  // appends, and with a trace the steps of its sheet.
  std::vector<std::string> CalculateStirrups(common::CalculationTrace* trace = nullptr) const;
  std::vector<std::string> CalculateBentUpBars(common::CalculationTrace* trace = nullptr) const;
  std::vector<std::string> CalculateConcreteShear(common::CalculationTrace* trace = nullptr) const;
  std::vector<std::string> CalculatePullOff(common::CalculationTrace* trace = nullptr) const;
  std::vector<std::string> CalculatePunching(common::CalculationTrace* trace = nullptr) const;
  std::vector<std::string> CalculateLocalBearing(common::CalculationTrace* trace = nullptr) const;

  // Stirrups.
  QWidget* TabSheet1;
  QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;
  common::HistoryLog* Memo1;
  QRadioButton *RadioButton1, *RadioButton2;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
  QComboBox *ComboBox1, *ComboBox2;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
  QPushButton *Button1, *Button2, *Button3, *Button4;

  // Bent-up bars.
  QWidget* TabSheet2;
  QGroupBox *GroupBox5, *GroupBox6, *GroupBox7, *GroupBox8;
  common::HistoryLog* Memo2;
  QRadioButton *RadioButton3, *RadioButton4;
  QLabel *Label9, *Label10, *Label15, *Label16;
  QComboBox* ComboBox4;
  QLineEdit *Edit5, *Edit6;
  QPushButton *Button5, *Button6, *Button7, *Button8;

  // Members without transverse reinforcement.
  QWidget* TabSheet3;
  QGroupBox *GroupBox9, *GroupBox10, *GroupBox11, *GroupBox12;
  common::HistoryLog* Memo3;
  QRadioButton *RadioButton5, *RadioButton6;
  QLabel *Label11, *Label12, *Label13, *Label14;
  QComboBox* ComboBox3;
  QLineEdit *Edit7, *Edit8;
  QPushButton *Button9, *Button10, *Button11, *Button12;

  // Pull-off.
  QWidget* TabSheet4;
  QGroupBox *GroupBox14, *GroupBox15, *GroupBox16, *GroupBox22;
  common::HistoryLog* Memo4;
  QRadioButton *RadioButton7, *RadioButton8;
  QLabel *Label17, *Label18, *Label19;
  QComboBox *ComboBox5, *ComboBox10;
  QLineEdit* Edit9;
  QPushButton *Button13, *Button14, *Button15, *Button16;

  // Punching.
  QWidget* TabSheet5;
  QGroupBox *GroupBox13, *GroupBox17, *GroupBox21;
  common::HistoryLog* Memo5;
  QLabel *Label20, *Label22, *Label23, *Label24, *Label26, *Label27, *Label28;
  QComboBox *ComboBox6, *ComboBox7;
  QLineEdit *Edit11, *Edit12, *Edit13;
  QPushButton *Button17, *Button18, *Button19, *Button20;

  // Local bearing.
  QWidget* TabSheet6;
  QGroupBox *GroupBox18, *GroupBox19, *GroupBox20, *GroupBox23;
  common::HistoryLog* Memo6;
  QRadioButton *RadioButton9, *RadioButton10;
  QLabel *Label21, *Label25, *Label29, *Label30, *Label31;
  QComboBox* ComboBox8;
  QLineEdit *Edit10, *Edit14, *Edit15;
  QPushButton *Button21, *Button22, *Button23, *Button24, *Button25;

 public slots:
  void shitat();
  void prSech();
  void othistit();
  void soxranit();
  void otkrut();

  void shitat2();
  void prSech2();
  void othistit2();
  void soxranit2();
  void otkrut2();

  void shitat3();
  void othistit3();
  void soxranit3();
  void otkrut3();

  void otruv();
  void othistit4();
  void soxranit4();
  void otkrut4();

  void prodavlivanie();
  void othistit5();
  void soxranit5();
  void otkrut5();

  void smiatie();
  void othistit6();
  void soxranit6();
  void otkrut6();
  void cpravka1();

 protected:
  // The window may be enlarged; the histories take the room (see the constructor).
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Adds one page to PageControl1, in its own type size.
  QWidget* AddPage(const char* name, const QString& caption, int fontPixels);

  void CreateStirrupsTab();
  void CreateBentUpBarsTab();
  void CreateConcreteShearTab();
  void CreatePullOffTab();
  void CreatePunchingTab();
  void CreateLocalBearingTab();
  // Whether the entries gain the current code's line, as CompareWithCode is set.
  CodeLine CodeLineChoice() const;
  // The sheet of the tab at `index` for its current inputs.
  std::vector<std::string> SheetOf(int index) const;

  std::unique_ptr<TForm2> Form2;
  std::unique_ptr<CodeDesignWindow> CodeDesign_;
};

}  // namespace slantcalc
