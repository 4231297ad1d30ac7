// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/HelpDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "levels/levels.h"
#include "ui/PositionText.h"
#include "ui/Translations.h"
#include "ui/WindowPlacement.h"

namespace {

// One line a key or an option: what to press or type, then what it does.
struct THelpLine {
  // Untranslated source text: QT_TRANSLATE_NOOP only marks it for the translation tools, and
  // Section looks up the translation each time the help is built.
  const char* What;
  const char* Does;
};

// Both columns are translated; the names of keys that read the same in
// every language (Ctrl+Z, H) have no translation and stay as they are.
constexpr THelpLine Keys[] = {
    {QT_TRANSLATE_NOOP("THelpDialog", "单击棋盘上的空格"), QT_TRANSLATE_NOOP("THelpDialog", "在那一格落子")},
    {QT_TRANSLATE_NOOP("THelpDialog", "方向键"),
     QT_TRANSLATE_NOOP("THelpDialog", "移动光标（第一次按只显示光标）")},
    {QT_TRANSLATE_NOOP("THelpDialog", "回车、空格"), QT_TRANSLATE_NOOP("THelpDialog", "在光标处落子")},
    {"Ctrl+Z", QT_TRANSLATE_NOOP("THelpDialog", "悔棋：收回您的上一步和计算机的应手")},
    {QT_TRANSLATE_NOOP("THelpDialog", "Ctrl+Y、Ctrl+Shift+Z"), QT_TRANSLATE_NOOP("THelpDialog", "重下悔掉的棋")},
    {QT_TRANSLATE_NOOP("THelpDialog", "Home、End"), QT_TRANSLATE_NOOP("THelpDialog", "退到这局的开始、重下到最后一步")},
    {"H", QT_TRANSLATE_NOOP("THelpDialog", "提示：用圆圈标出您的好点")},
    {"M", QT_TRANSLATE_NOOP("THelpDialog", "标出双方最后一步（再按取消）")},
    {"C", QT_TRANSLATE_NOOP("THelpDialog", "显示棋盘坐标（再按取消）")},
    {"N", QT_TRANSLATE_NOOP("THelpDialog", "在棋子上显示手数（再按取消）")},
    {"S", QT_TRANSLATE_NOOP("THelpDialog", "在棋盘下显示状态栏：轮到谁、规则、难度、手数等（再按取消）")},
    {"F1", QT_TRANSLATE_NOOP("THelpDialog", "本帮助")},
};

// ParseCommandLine does not read this table, so a changed option name or meaning has to be changed
// here as well.
constexpr THelpLine Options[] = {
    {"--level N", QT_TRANSLATE_NOOP("THelpDialog", "只在本次运行中按难度 N 下棋，不改变记住的难度")},
    {"--rule freestyle|standard|renju",
     QT_TRANSLATE_NOOP("THelpDialog", "只在本次运行中按这一规则下棋，不改变记住的规则")},
    {QT_TRANSLATE_NOOP("THelpDialog", "--engine 路径"),
     QT_TRANSLATE_NOOP("THelpDialog", "由支持 brain 协议的五子棋引擎下白棋")},
    {QT_TRANSLATE_NOOP("THelpDialog", "--turn-time 毫秒"), QT_TRANSLATE_NOOP("THelpDialog", "引擎每步的思考时间")},
    {QT_TRANSLATE_NOOP("THelpDialog", "--help、--version"), QT_TRANSLATE_NOOP("THelpDialog", "显示选项或版本")},
};

// Writes the title, then each entry indented by two spaces, as in "  H：…". The count is passed
// because the array reaches here as a bare pointer. The text ends in a line break, on which
// HelpText relies for its spacing.
QString Section(const QString& title, const THelpLine* lines, int count) {
  QString text = title + QLatin1Char('\n');
  for (int i = 0; i < count; ++i)
    text += QStringLiteral("  ") +
            THelpDialog::tr("%1：%2").arg(THelpDialog::tr(lines[i].What), THelpDialog::tr(lines[i].Does)) +
            QLatin1Char('\n');
  return text;
}

// The levels by number and name: "1 初级、2 中级、3 高级、4 大师".
QString LevelList() {
  // Built from Levels(), so a level added or renamed there shows up here without a change to the
  // help text.
  QStringList items;
  for (const tavrin::TLevel& level : tavrin::Levels())
    items << QString::number(level.Number) + QLatin1Char(' ') + tavrin::MessageText(level.Name);
  return items.join(THelpDialog::tr("、"));
}

// What playing holds depends on enginePlays: the engine's name when it is true, otherwise the
// caption of the current level. With an engine the list of levels is left out.
QString LevelSection(const QString& playing, bool enginePlays) {
  if (enginePlays) return THelpDialog::tr("难度\n  引擎 %1 下白棋，难度由引擎自定。\n").arg(playing);
  return THelpDialog::tr("难度\n  现在：%1。在“游戏 > 难度”中选择（%2），下次启动时仍用这一级。\n")
      .arg(playing, LevelList());
}

// How a game is won under each rule, and what the red crosses mean.
QString RuleSection(tavrin::TRule playing) {
  // The whole section is one translation key: editing any part of the Chinese text detaches its
  // existing translations until they are updated too. Only the caption of the current rule is
  // filled in.
  return THelpDialog::tr("规则\n  现在：%1。在“游戏 > 规则”中选择，随即开始新的一局；下次启动时仍用这一规则。\n"
                         "  自由：20 × 20 格的棋盘，五子或更多连成一线即胜。\n"
                         "  标准：15 × 15 格的棋盘，恰好五子连成一线才胜，六子或更多不算。\n"
                         "  连珠（有禁手）：15 × 15 格的棋盘。白棋五子或更多即胜；黑棋恰好五子才胜，\n"
                         "    且不能下禁手（三三、四四、长连），下了判负。\n"
                         "  轮到黑棋时，红叉标出黑棋的禁手点；在那里落子不算，并说明是哪种禁手。\n"
                         "  标准和连珠下黑棋先行：选“计算机先”时计算机执黑，您执白。\n")
      .arg(tavrin::RuleCaption(playing));
}

// Automatic play and the board colours, of the menu.
QString MenuSection() {
  // The shortcuts are spelled out in the text, not taken from the menu's actions, so a change of
  // shortcut must be repeated here and in the translations.
  return THelpDialog::tr("菜单\n"
                         "  游戏 > 自动下棋：计算机执黑白双方下完一局，您观看。\n"
                         "  游戏 > 打开、保存、复制、粘贴棋谱（Ctrl+O、Ctrl+S、Ctrl+Shift+C、Ctrl+Shift+V）；\n"
                         "    棋谱库…：下完的每一局。\n"
                         "  棋盘颜色：正常色、保护色（绿色）或灰色；它和 M、C、N、S 的开关都留到下次启动。\n");
}

}  // namespace

// Joins the sections in reading order. Each section before the last ends with its own line break,
// so the one added between them leaves a blank line. std::size takes the row counts from the
// tables, so a new row needs no other change.
QString THelpDialog::HelpText(const QString& playing, bool enginePlays, tavrin::TRule rule) {
  return LevelSection(playing, enginePlays) + QLatin1Char('\n') + RuleSection(rule) + QLatin1Char('\n') +
         MenuSection() + QLatin1Char('\n') + Section(tr("按键"), Keys, std::size(Keys)) + QLatin1Char('\n') +
         Section(tr("命令行选项"), Options, std::size(Options)) + QLatin1Char('\n') +
         tr("手册\n  man 6 tavrin（%1）").arg(QString::fromUtf8(TAVRIN_MAN_PAGE));
}

THelpDialog::THelpDialog(const QString& playing, bool enginePlays, tavrin::TRule rule, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("HelpDialog"));
  setWindowTitle(tr("帮助"));
  // CustomizeWindowHint drops the default title bar buttons, so only the hints listed here are
  // asked for; there is none for minimizing or maximizing.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  const QString help = HelpText(playing, enginePlays, rule);
  Text = new QLabel(help, this);
  Text->setObjectName(QStringLiteral("Text"));
  // Plain text keeps the line breaks and indents, and stops QLabel from taking a name that
  // contains tags for markup.
  Text->setTextFormat(Qt::PlainText);
  Text->setTextInteractionFlags(Qt::TextSelectableByMouse);

  CloseButton = new QPushButton(tr("关闭"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  CloseButton->setDefault(true);
  CloseButton->setAutoDefault(true);
  // Focus on the button lets Space close the dialog as well as Enter, which the default button
  // answers.
  CloseButton->setFocus();
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text);
  layout->addLayout(buttons);
  // Holds the dialog at the size its layout asks for, so that the user cannot resize it and the
  // text is not cut off.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// show(), open() and exec() all come through here, so the dialog is placed however it is opened.
// Only the step from hidden to visible places it: showing it again while it is open leaves it
// where the user moved it.
void THelpDialog::setVisible(bool visible) {
  if (visible && !isVisible()) {
    // The size must be settled before centring, which depends on it, and both come before the base
    // call so that the window appears already in place.
    adjustSize();
    tavrin::CentreOnDesktop(*this);
  }
  QDialog::setVisible(visible);
}
