// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of the rebar calculator: five calculator tabs over one set of file dialogs.
//
// The class is spread over one source file per tab (Zarudede_<tab>.cpp), each holding that tab's
// controls and click handlers; Zarudede.cpp holds the frame, the tab control and the dialogs.
// Every control is a member named as in the window design, and that name is its objectName.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/sheet/calculation_trace.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_log.h"
#include "common/ui/sheet/calculation_sheet.h"

namespace rebarcalc {

class AnchorageWindow;
class SteelScheduleWindow;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The window frame.
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;
  QWidget* TabSheet4;
  QWidget* TabSheet5;
  common::FileDialog* OpenDialog1;
  common::FileDialog* SaveDialog1;
  // «Ход расчета», hidden until asked for.
  common::CalculationSheet* Sheet;
  // «Ведомость расхода стали», hidden until asked for (Ctrl+B, a history's menu, or Ctrl+Enter on
  // the single-count tab, which adds the tab's bars to it).
  SteelScheduleWindow* SteelSchedule;
  // «Анкеровка и нахлестка», a window of its own beside this one (Ctrl+L, a history's menu),
  // owned by this window and no child of it.
  AnchorageWindow* Anchorage;

  // Each tab's calculation on the tab's current texts and options: the entry its button appends
  // (or on the cover tab, the line it shows), and with a trace the steps of its sheet. The cover
  // tab has two.
  std::vector<std::string> CalculateSingleCount(common::CalculationTrace* trace = nullptr) const;
  std::vector<std::string> CalculateSegment(common::CalculationTrace* trace = nullptr) const;
  std::vector<std::string> CalculateRunningMetres(common::CalculationTrace* trace = nullptr) const;
  std::string CalculateCentreOffset(common::CalculationTrace* trace = nullptr) const;
  std::string CalculateCentreSpacing(common::CalculationTrace* trace = nullptr) const;
  std::vector<std::string> CalculateSectionArea(common::CalculationTrace* trace = nullptr) const;

  // "Единичный счет": the mass of a number of bars.
  QGroupBox* GroupBox1;
  common::HistoryLog* Memo1;
  QGroupBox* GroupBox2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QGroupBox* GroupBox3;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button19;
  QPushButton* Button20;
  QPushButton* Button1;
  QPushButton* Button2;

  // "Участок": bars laid at a pitch along a segment.
  QGroupBox* GroupBox4;
  common::HistoryLog* Memo2;
  QGroupBox* GroupBox5;
  QLabel* Label5;
  QLabel* Label7;
  QLabel* Label6;
  QLabel* Label4;
  QLineEdit* Edit5;
  QLineEdit* Edit7;
  QLineEdit* Edit4;
  QLineEdit* Edit6;
  QGroupBox* GroupBox7;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QGroupBox* GroupBox6;
  QPushButton* Button7;
  QPushButton* Button6;
  QPushButton* Button21;
  QPushButton* Button22;
  QPushButton* Button5;
  QPushButton* Button8;

  // "Погонные метры": running metres of a mesh over an area.
  QGroupBox* GroupBox8;
  common::HistoryLog* Memo3;
  QGroupBox* GroupBox10;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QComboBox* ComboBox1;
  QLineEdit* Edit8;
  QLineEdit* Edit9;
  QLineEdit* Edit10;
  QLineEdit* Edit11;
  QGroupBox* GroupBox11;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QGroupBox* GroupBox9;
  QPushButton* Button11;
  QPushButton* Button10;
  QPushButton* Button23;
  QPushButton* Button24;
  QPushButton* Button9;
  QPushButton* Button12;

  // "Защитный слой": a bar's centre behind the cover, and the centre spacing of two bars.
  QGroupBox* GroupBox12;
  QFrame* Panel1;
  QLabel* Label13;
  QFrame* Panel2;
  QLabel* Label14;
  QLabel* Label15;
  QFrame* Panel3;
  QLabel* Label16;
  QLabel* Label17;
  QScrollArea* ScrollBox1;
  QLabel* Label20;
  QLabel* Label18;
  QLabel* Label19;
  QLabel* Label21;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;
  QRadioButton* RadioButton7;
  QRadioButton* RadioButton8;
  QRadioButton* RadioButton9;
  QRadioButton* RadioButton10;
  QRadioButton* RadioButton11;
  QRadioButton* RadioButton12;
  QRadioButton* RadioButton13;
  QRadioButton* RadioButton14;
  QRadioButton* RadioButton15;
  QRadioButton* RadioButton16;
  QRadioButton* RadioButton17;
  QLabel* Label22;
  QLineEdit* Edit12;
  QLabel* Label23;
  QLineEdit* Memo4;
  QPushButton* Button13;
  QGroupBox* GroupBox13;
  QFrame* Panel5;
  QRadioButton* RadioButton18;
  QRadioButton* RadioButton19;
  QRadioButton* RadioButton20;
  QRadioButton* RadioButton21;
  QLabel* Label25;
  QLineEdit* Edit13;
  QLabel* Label26;
  QLineEdit* Edit14;
  QLabel* Label27;
  QLineEdit* Memo5;
  QPushButton* Button14;

  // "Площадь сечения": the cross-section area of bars by count or by pitch.
  QGroupBox* GroupBox14;
  QGroupBox* GroupBox15;
  QRadioButton* RadioButton22;
  QRadioButton* RadioButton23;
  QLabel* Label24;
  QLabel* Label29;
  QLineEdit* Edit15;
  QLabel* Label28;
  QLineEdit* Edit16;
  QGroupBox* GroupBox16;
  common::HistoryLog* Memo6;
  QGroupBox* GroupBox17;
  QPushButton* Button17;
  QPushButton* Button18;
  QPushButton* Button25;
  QPushButton* Button26;
  QPushButton* Button15;
  QPushButton* Button16;

 public slots:
  void Button3Click();
  void Button4Click();
  void BC1();
  void BP1();
  void Button1Click();
  void Button2Click();

  void Button8Click();
  void Button7Click();
  void BC2();
  void BP2();
  void Button5click();
  void Button6Click();

  void Button11Click();
  void Button10Click();
  void BC3();
  void BP3();
  void Button9Click();
  void Button12Click();

  void Button13Click();
  void Button14Click();

  void RBClick();
  void Button17Click();
  void Button18Click();
  void BC4();
  void BP4();
  void Button15Click();
  void Button16Click();

 private:
  QWidget* AddTabSheet(const char* name, const QString& caption);
  void CreateSingleCountTab();
  void CreateSegmentTab();
  void CreateRunningMetresTab();
  void CreateCoverSpacingTab();
  void CreateCoverRows();
  void CreateSectionAreaTab();
  // The sheet of the tab at `index` for its current inputs.
  std::vector<std::string> SheetOf(int index) const;

  // Ctrl+Enter anywhere on `tab` hands its bars to the steel schedule through `add`; it
  // calculates nothing and appends nothing to the history. A fault is shown in the error box.
  void AddsToSteelSchedule(QWidget* tab, std::function<void()> add);

  // The Open and Save buttons of every tab go through the window's shared dialogs.
  void OpenLog(common::HistoryLog* log);
  void SaveLog(common::HistoryLog* log);

  // Arial 16 px for every label, edit, drop-down and button under `root`, as the designs set it.
  static void UseControlFont(QWidget* root);
  // Labels and radio buttons as wide as their captions need at least: a caption is never cut.
  static void FitCaptions(QWidget* root);
};

}  // namespace rebarcalc
