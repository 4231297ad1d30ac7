<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- SPDX-FileCopyrightText: 2026 The Tavrin developers -->
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>EngineFaultText</name>
    <message>
        <source>引擎无法启动</source>
        <translation>The engine could not be started</translation>
    </message>
    <message>
        <source>引擎拒绝开始对局</source>
        <translation>The engine refused to start the game</translation>
    </message>
    <message>
        <source>引擎报告了错误</source>
        <translation>The engine reported an error</translation>
    </message>
    <message>
        <source>引擎的回答无法识别</source>
        <translation>The engine&apos;s answer could not be understood</translation>
    </message>
    <message>
        <source>引擎下了无效的一步</source>
        <translation>The engine played an illegal move</translation>
    </message>
    <message>
        <source>引擎没有按时回答</source>
        <translation>The engine did not answer in time</translation>
    </message>
    <message>
        <source>引擎意外退出</source>
        <translation>The engine quit unexpectedly</translation>
    </message>
    <message>
        <source>引擎没有接收发给它的命令</source>
        <translation>The engine did not take the command sent to it</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1（棋盘外）</source>
        <translation>%1 (off the board)</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>您赢了</source>
        <translation>You win</translation>
    </message>
    <message>
        <source>计算机赢了</source>
        <translation>The computer wins</translation>
    </message>
    <message>
        <source>对手下了无效的一步</source>
        <translation>The opponent played an illegal move</translation>
    </message>
    <message>
        <source>初级</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>中级</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>大师</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>禁手：三三</source>
        <translation>Forbidden: double three</translation>
    </message>
    <message>
        <source>禁手：四四</source>
        <translation>Forbidden: double four</translation>
    </message>
    <message>
        <source>禁手：长连</source>
        <translation>Forbidden: overline</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>黑棋 %1</source>
        <translation>Black %1</translation>
    </message>
    <message>
        <source>白棋 %1</source>
        <translation>White %1</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>空棋盘。</source>
        <translation>Empty board.</translation>
    </message>
    <message>
        <source>最后：%1。</source>
        <translation>Last moves: %1.</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>轮到黑棋。</source>
        <translation>Black to move.</translation>
    </message>
    <message>
        <source>对局结束，棋盘已满。</source>
        <translation>Game over: the board is full.</translation>
    </message>
    <message>
        <source>对局结束，黑棋五连获胜。</source>
        <translation>Game over: black wins with five in a row.</translation>
    </message>
    <message>
        <source>对局结束，白棋五连获胜。</source>
        <translation>Game over: white wins with five in a row.</translation>
    </message>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>黑棋</source>
        <comment>what stands on a cell</comment>
        <translation>black stone</translation>
    </message>
    <message>
        <source>白棋</source>
        <comment>what stands on a cell</comment>
        <translation>white stone</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>the hint&apos;s cell</comment>
        <translation>hint</translation>
    </message>
    <message>
        <source>已到边缘</source>
        <translation>at the edge</translation>
    </message>
    <message>
        <source>提示：%1。</source>
        <translation>Hint: %1.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>one sentence after another</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Freestyle</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>连珠（有禁手）</source>
        <translation>Renju (forbidden moves)</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>棋盘：%1，%2 × %2</source>
        <translation>Board: %1, %2 × %2</translation>
    </message>
    <message>
        <source>轮到白棋。</source>
        <translation>White to move.</translation>
    </message>
    <message>
        <source>对局结束，黑棋禁手判负（%1）。</source>
        <translation>Game over: black loses by a forbidden move (%1).</translation>
    </message>
    <message>
        <source>第 %1 手</source>
        <translation>move %1</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>里面什么都没有。</source>
        <translation>There is nothing in it.</translation>
    </message>
    <message>
        <source>太大了，不可能是棋谱。</source>
        <translation>It is too large to be a game record.</translation>
    </message>
    <message>
        <source>不是棋谱（SGF、.psq 或着法列表）。</source>
        <translation>It is not a game record (SGF, .psq or a list of moves).</translation>
    </message>
    <message>
        <source>格式有错。</source>
        <translation>Its text is broken.</translation>
    </message>
    <message>
        <source>不完整：棋谱在中途断了。</source>
        <translation>It is cut short: the record ends in the middle.</translation>
    </message>
    <message>
        <source>棋盘大小不是本游戏下的（15 到 20 路）。</source>
        <translation>Its board size is not one this game plays (15 to 20 lines).</translation>
    </message>
    <message>
        <source>规则不是本游戏下的（无禁手、标准、连珠）。</source>
        <translation>Its rule is not one this game plays (freestyle, standard, renju).</translation>
    </message>
    <message>
        <source>有一步没有写出棋盘上的点。</source>
        <translation>A move names no point of the board.</translation>
    </message>
    <message>
        <source>有一步在棋盘之外。</source>
        <translation>A move lies off the board.</translation>
    </message>
    <message>
        <source>有一步下在别的棋子上。</source>
        <translation>A move lies on another stone.</translation>
    </message>
    <message>
        <source>同一方连下了两步。</source>
        <translation>One side moves twice in a row.</translation>
    </message>
    <message>
        <source>棋局结束以后还有着法。</source>
        <translation>A move follows the end of the game.</translation>
    </message>
    <message>
        <source>黑方下了禁手，棋局却没有结束。</source>
        <translation>Black plays a forbidden move, yet the game goes on.</translation>
    </message>
    <message>
        <source>着法比棋盘上的点还多。</source>
        <translation>It has more moves than the board has points.</translation>
    </message>
    <message>
        <source>写明的结果与棋子不符。</source>
        <translation>The result it states does not match the stones.</translation>
    </message>
    <message>
        <source>有着法以外摆上的棋子（不是从空棋盘开始）。</source>
        <translation>It places stones outside the moves (it does not start from an empty board).</translation>
    </message>
    <message>
        <source>里面没有这局棋。</source>
        <translation>The game asked for is not in it.</translation>
    </message>
    <message>
        <source>在第 %1 行，第 %2 步。</source>
        <translation>At line %1, move %2.</translation>
    </message>
    <message>
        <source>在第 %1 行。</source>
        <translation>At line %1.</translation>
    </message>
    <message>
        <source>在第 %1 步。</source>
        <translation>At move %1.</translation>
    </message>
</context>
<context>
    <name>TBoardWidget</name>
    <message>
        <source>光标在 %1。</source>
        <translation>Cursor on %1.</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>主页:</source>
        <translation>Home page:</translation>
    </message>
    <message>
        <source>邮件:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>THelpDialog</name>
    <message>
        <source>方向键</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>移动光标（第一次按只显示光标）</source>
        <translation>move the cursor (the first press only shows it)</translation>
    </message>
    <message>
        <source>回车、空格</source>
        <translation>Return, space</translation>
    </message>
    <message>
        <source>在光标处落子</source>
        <translation>play a stone on the cursor&apos;s cell</translation>
    </message>
    <message>
        <source>悔棋：收回您的上一步和计算机的应手</source>
        <translation>undo: take back your last move and the computer&apos;s reply</translation>
    </message>
    <message>
        <source>Ctrl+Y、Ctrl+Shift+Z</source>
        <translation>Ctrl+Y, Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>重下悔掉的棋</source>
        <translation>redo: put back the moves taken back</translation>
    </message>
    <message>
        <source>标出双方最后一步（再按取消）</source>
        <translation>mark both sides&apos; last moves (again: off)</translation>
    </message>
    <message>
        <source>显示棋盘坐标（再按取消）</source>
        <translation>show the board&apos;s coordinates (again: off)</translation>
    </message>
    <message>
        <source>本帮助</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>只在本次运行中按难度 N 下棋，不改变记住的难度</source>
        <translation>play at level N for this run only; the level kept stays</translation>
    </message>
    <message>
        <source>--engine 路径</source>
        <translation>--engine PATH</translation>
    </message>
    <message>
        <source>由支持 brain 协议的五子棋引擎下白棋</source>
        <translation>a gomoku engine that speaks the brain protocol plays white</translation>
    </message>
    <message>
        <source>--turn-time 毫秒</source>
        <translation>--turn-time MS</translation>
    </message>
    <message>
        <source>引擎每步的思考时间</source>
        <translation>the engine&apos;s time for each move</translation>
    </message>
    <message>
        <source>--help、--version</source>
        <translation>--help, --version</translation>
    </message>
    <message>
        <source>显示选项或版本</source>
        <translation>show the options or the version</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>难度
  引擎 %1 下白棋，难度由引擎自定。
</source>
        <translation>Level
  The engine %1 plays white, at its own strength.
</translation>
    </message>
    <message>
        <source>难度
  现在：%1。在“游戏 &gt; 难度”中选择（%2），下次启动时仍用这一级。
</source>
        <translation>Level
  Now: %1. Choose one under Game &gt; Level
  (%2);
  it stays for the next start.
</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>命令行选项</source>
        <translation>Command-line options</translation>
    </message>
    <message>
        <source>手册
  man 6 tavrin（%1）</source>
        <translation>Manual
  man 6 tavrin (%1)</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>提示：用圆圈标出您的好点</source>
        <translation>hint: a ring on a good cell for you</translation>
    </message>
    <message>
        <source>只在本次运行中按这一规则下棋，不改变记住的规则</source>
        <translation>play this rule for this run only; the rule kept stays</translation>
    </message>
    <message>
        <source>单击棋盘上的空格</source>
        <translation>A press on an empty square</translation>
    </message>
    <message>
        <source>在那一格落子</source>
        <translation>play a stone on that square</translation>
    </message>
    <message>
        <source>在棋子上显示手数（再按取消）</source>
        <translation>show each stone&apos;s move number on it (again: off)</translation>
    </message>
    <message>
        <source>规则
  现在：%1。在“游戏 &gt; 规则”中选择，随即开始新的一局；下次启动时仍用这一规则。
  自由：20 × 20 格的棋盘，五子或更多连成一线即胜。
  标准：15 × 15 格的棋盘，恰好五子连成一线才胜，六子或更多不算。
  连珠（有禁手）：15 × 15 格的棋盘。白棋五子或更多即胜；黑棋恰好五子才胜，
    且不能下禁手（三三、四四、长连），下了判负。
  轮到黑棋时，红叉标出黑棋的禁手点；在那里落子不算，并说明是哪种禁手。
  标准和连珠下黑棋先行：选“计算机先”时计算机执黑，您执白。
</source>
        <translation>Rules
  Now: %1. Choose one under Game &gt; Rules;
  a new game starts with it, and it stays for the next start.
  Freestyle: 20 × 20 squares; five or more in a row win.
  Standard: 15 × 15 squares; exactly five in a row win, six or more do not.
  Renju (forbidden moves): 15 × 15 squares. White wins with five or more;
    black only with exactly five, and loses by a forbidden move
    (a double three, a double four or an overline).
  While black is to move, a red cross marks each of black&apos;s forbidden
    points; a press there plays nothing, and the game says which kind it is.
  Under standard and renju black moves first: with New game: computer
    first the computer plays black and you play white.
</translation>
    </message>
    <message>
        <source>在棋盘下显示状态栏：轮到谁、规则、难度、手数等（再按取消）</source>
        <translation>show a status line under the board: whose move, rule, level, moves (again: off)</translation>
    </message>
    <message>
        <source>Home、End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>退到这局的开始、重下到最后一步</source>
        <translation>go back to the game&apos;s start, or forward to its last move</translation>
    </message>
    <message>
        <source>菜单
  游戏 &gt; 自动下棋：计算机执黑白双方下完一局，您观看。
  游戏 &gt; 打开、保存、复制、粘贴棋谱（Ctrl+O、Ctrl+S、Ctrl+Shift+C、Ctrl+Shift+V）；
    棋谱库…：下完的每一局。
  棋盘颜色：正常色、保护色（绿色）或灰色；它和 M、C、N、S 的开关都留到下次启动。
</source>
        <translation>Menu
  Game &gt; Automatic play: the computer plays both sides of a game; you watch.
  Game &gt; Open, Save, Copy, Paste Record (Ctrl+O, Ctrl+S, Ctrl+Shift+C,
    Ctrl+Shift+V); Game library…: every game played to its end.
  Board colour: Normal, Restful green or Grey; it and the keys M, C, N
    and S stay for the next start.
</translation>
    </message>
</context>
<context>
    <name>TLibraryDialog</name>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>%1，%2 × %2</source>
        <translation>%1, %2 × %2</translation>
    </message>
    <message>
        <source>您</source>
        <translation>You</translation>
    </message>
    <message>
        <source>外部引擎</source>
        <translation>Outside engine</translation>
    </message>
    <message>
        <source>%1（黑）对 %2（白）</source>
        <translation>%1 (black) vs %2 (white)</translation>
    </message>
    <message>
        <source>五连</source>
        <translation>five</translation>
    </message>
    <message>
        <source>禁手</source>
        <translation>forbidden move</translation>
    </message>
    <message>
        <source>认输</source>
        <translation>resignation</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>fault</translation>
    </message>
    <message>
        <source>满盘</source>
        <translation>full board</translation>
    </message>
    <message>
        <source>胜</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>负</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>黑胜</source>
        <translation>Black won</translation>
    </message>
    <message>
        <source>白胜</source>
        <translation>White won</translation>
    </message>
    <message>
        <source>未完</source>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>棋谱库</source>
        <translation>Game library</translation>
    </message>
    <message>
        <source>棋谱库里还没有棋局：每一局下完的棋都会自动加入。</source>
        <translation>The library holds no games yet: every game played to its end is added to it.</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 局，最新的在前。</source>
        <translation>
            <numerusform>%n game, the newest first.</numerusform>
            <numerusform>%n games, the newest first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件无法读取，未列出。</source>
        <translation>
            <numerusform> %n file could not be read and is not listed.</numerusform>
            <numerusform> %n files could not be read and are not listed.</numerusform>
        </translation>
    </message>
    <message>
        <source>棋局</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>对手</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>您的战绩</source>
        <translation>Your score</translation>
    </message>
    <message>
        <source>您对各难度和引擎的战绩</source>
        <translation>Your score against each level and engine</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>计算机正在思考。</source>
        <translation>The computer is thinking.</translation>
    </message>
    <message>
        <source>外部引擎</source>
        <translation>Outside engine</translation>
    </message>
    <message>
        <source>游戏</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>用户先</source>
        <translation>New game: you first</translation>
    </message>
    <message>
        <source>计算机先</source>
        <translation>New game: computer first</translation>
    </message>
    <message>
        <source>自动下棋</source>
        <translation>Automatic play</translation>
    </message>
    <message>
        <source>棋盘颜色</source>
        <translation>Board colour</translation>
    </message>
    <message>
        <source>正常色</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>保护色</source>
        <translation>Restful green</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>退出(&amp;E)</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>难度</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>%1 已有黑棋。</source>
        <translation>%1 is taken by black.</translation>
    </message>
    <message>
        <source>%1 已有白棋。</source>
        <translation>%1 is taken by white.</translation>
    </message>
    <message>
        <source>悔棋。</source>
        <translation>Taken back.</translation>
    </message>
    <message>
        <source>没有可悔的棋。</source>
        <translation>Nothing to take back.</translation>
    </message>
    <message>
        <source>重下。</source>
        <translation>Put back.</translation>
    </message>
    <message>
        <source>没有可重下的棋。</source>
        <translation>Nothing to put back.</translation>
    </message>
    <message>
        <source>现在不能提示。</source>
        <translation>No hint now.</translation>
    </message>
    <message>
        <source>最后一步标记：开。</source>
        <translation>Last-move marks on.</translation>
    </message>
    <message>
        <source>最后一步标记：关。</source>
        <translation>Last-move marks off.</translation>
    </message>
    <message>
        <source>坐标：开。</source>
        <translation>Coordinates on.</translation>
    </message>
    <message>
        <source>坐标：关。</source>
        <translation>Coordinates off.</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>棋谱库…</source>
        <translation>Game library…</translation>
    </message>
    <message>
        <source>手数：开。</source>
        <translation>Move numbers on.</translation>
    </message>
    <message>
        <source>手数：关。</source>
        <translation>Move numbers off.</translation>
    </message>
    <message>
        <source>状态栏：开。</source>
        <translation>Status line on.</translation>
    </message>
    <message>
        <source>状态栏：关。</source>
        <translation>Status line off.</translation>
    </message>
    <message>
        <source>已下 %1 手。</source>
        <translation>Moves played: %1.</translation>
    </message>
    <message>
        <source>规则：%1；计算机：%2。</source>
        <translation>Rule: %1; computer: %2.</translation>
    </message>
    <message>
        <source>未落子：%1</source>
        <translation>Not played: %1</translation>
    </message>
    <message>
        <source>打开棋谱…</source>
        <translation>Open Record…</translation>
    </message>
    <message>
        <source>保存棋谱…</source>
        <translation>Save Record…</translation>
    </message>
    <message>
        <source>复制棋谱</source>
        <translation>Copy Record</translation>
    </message>
    <message>
        <source>粘贴棋谱</source>
        <translation>Paste Record</translation>
    </message>
    <message>
        <source>打开棋谱</source>
        <translation>Open Record</translation>
    </message>
    <message>
        <source>棋谱 (*.sgf *.psq *.txt)</source>
        <translation>Game records (*.sgf *.psq *.txt)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>棋谱文件“%1”</source>
        <translation>the record file “%1”</translation>
    </message>
    <message>
        <source>没有这个文件。</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>无法读取。</source>
        <translation>It cannot be read.</translation>
    </message>
    <message>
        <source>您执黑棋。</source>
        <translation>You play black.</translation>
    </message>
    <message>
        <source>您执白棋。</source>
        <translation>You play white.</translation>
    </message>
    <message>
        <source>上次的棋局。</source>
        <translation>The game from last time.</translation>
    </message>
    <message>
        <source>已打开棋谱。</source>
        <translation>Record opened.</translation>
    </message>
    <message>
        <source>这份棋谱没有写明规则（%1 路棋盘）。请选择它的规则：</source>
        <translation>This record does not name its rule (a board of %1 lines). Choose its rule:</translation>
    </message>
    <message>
        <source>无法打开%1：%2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>SGF 棋谱 (*.sgf)</source>
        <translation>SGF records (*.sgf)</translation>
    </message>
    <message>
        <source>Piskvork 棋谱 (*.psq)</source>
        <translation>Piskvork records (*.psq)</translation>
    </message>
    <message>
        <source>着法列表 (*.txt)</source>
        <translation>Lists of moves (*.txt)</translation>
    </message>
    <message>
        <source>保存棋谱</source>
        <translation>Save Record</translation>
    </message>
    <message>
        <source>无法保存棋谱文件“%1”：%2</source>
        <translation>Cannot save the record file “%1”: %2</translation>
    </message>
    <message>
        <source>棋谱已保存。</source>
        <translation>Record saved.</translation>
    </message>
    <message>
        <source>棋谱已复制。</source>
        <translation>Record copied.</translation>
    </message>
    <message>
        <source>剪贴板里的棋谱</source>
        <translation>the record on the clipboard</translation>
    </message>
    <message>
        <source>回到开始。</source>
        <translation>Back at the start.</translation>
    </message>
    <message>
        <source>到最后一步。</source>
        <translation>At the last move.</translation>
    </message>
</context>
</TS>
