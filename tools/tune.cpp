// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// tavrin-tune: tunes the searcher's evaluation weights from games it plays
// itself. First it plays games and writes, for every quiet position of
// them, the evaluation's features and the result for the side to move:
//
//   tavrin-tune play --games 1000 --nodes 6000 [--jobs 2] [--seed 1] > positions.txt
//
// or reads the games of match records (SGF, as tavrin-tournament writes them):
//
//   tavrin-tune games match.sgf [more.sgf...] > positions.txt
//
// Then it fits the weights to those results and prints them as the table
// in search/evaluation.cpp:
//
//   tavrin-tune fit positions.txt [more.txt...] [--epochs 400] [--rate 2] [--pull 0]
//
// The games start from three stones drawn at random (from the seed) within
// three cells of the middle, and the searcher varies its opening moves by
// the seed too, so games differ; both sides keep to a node budget, so the
// same seed plays the same games on any machine.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/game_state.h"
#include "search/evaluation.h"
#include "search/searcher.h"
#include "tools/tuner.h"

namespace tavrin {
namespace {

using TPositionSample = TSample<FeatureCount>;

constexpr int Middle = BoardSize / 2;
constexpr std::size_t TableBytes = std::size_t{16} << 20;

// A position worth learning from: no five to make or to block, no open
// four to play; the search's evaluation sees only such positions.
bool IsQuiet(const TPosition& position, CellCode side) {
  const CellCode other = Opponent(side);
  return position.ShapeCount(side, TShape::Five) == 0 && position.ShapeCount(other, TShape::Five) == 0 &&
         position.ShapeCount(side, TShape::OpenFour) == 0;
}

// One game of the searcher against itself; its quiet positions with the
// result for the side to move in each.
std::vector<TPositionSample> PlayGame(std::uint64_t seed, std::uint64_t nodes) {
  std::mt19937_64 random(seed);
  BoardGrid board{};
  int stones = 0;
  while (stones < 3) {
    const int x = Middle + static_cast<int>(random() % 7) - 3, y = Middle + static_cast<int>(random() % 7) - 3;
    if (board[x][y] != CellEmpty) continue;
    board[x][y] = stones % 2 == 0 ? CellBlack : CellWhite;
    ++stones;
  }
  TSearcher searcher(TableBytes, seed);
  TSearchLimits limits;
  limits.Nodes = nodes;
  limits.Variety = 60;
  std::vector<TPositionSample> samples;
  std::vector<CellCode> movers;
  TPosition position;
  CellCode side = CellWhite, winner = CellEmpty;
  while (HasEmptyCell(board) && stones < 300) {
    position.SetBoard(board);
    if (IsQuiet(position, side)) {
      samples.push_back({FeaturesOf(position, side), 0.5f});
      movers.push_back(side);
    }
    const Point move = searcher.Search(board, side, limits).Move;
    board[move.X][move.Y] = side;
    ++stones;
    if (MakesFive(board, move.X, move.Y, side)) {
      winner = side;
      break;
    }
    side = Opponent(side);
  }
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i].Result = winner == CellEmpty ? 0.5f : winner == movers[i] ? 1.0f : 0.0f;
  return samples;
}

std::string SamplesText(const std::vector<TPositionSample>& samples) {
  std::ostringstream text;
  for (const TPositionSample& s : samples) {
    text << s.Result;
    for (int f : s.Features) text << ' ' << f;
    text << '\n';
  }
  return text.str();
}

// The quiet positions of one recorded game, `moves` in order from black's
// first, won by `winner` (CellEmpty for a draw).
std::vector<TPositionSample> GameSamples(const std::vector<Point>& moves, CellCode winner) {
  std::vector<TPositionSample> samples;
  BoardGrid board{};
  TPosition position;
  CellCode side = CellBlack;
  for (const Point move : moves) {
    if (!OnBoard(move) || board[move.X][move.Y] != CellEmpty) break;
    board[move.X][move.Y] = side;
    side = Opponent(side);
    position.SetBoard(board);
    if (IsQuiet(position, side))
      samples.push_back({FeaturesOf(position, side), winner == CellEmpty ? 0.5f : winner == side ? 1.0f : 0.0f});
  }
  return samples;
}

// Every game of the SGF files: its moves (;B[xy] and ;W[xy], letters from
// a) and its result (RE[B+...] or RE[W+...], else a draw).
int Games(const std::vector<const char*>& paths) {
  for (const char* path : paths) {
    std::ifstream in(path);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", path);
      return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t start = text.find("(;"); start != std::string::npos;) {
      const std::size_t end = text.find("(;", start + 2);
      const std::string game = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      const std::size_t result = game.find("RE[");
      const CellCode winner = result == std::string::npos ? CellEmpty
                              : game.compare(result + 3, 2, "B+") == 0 ? CellBlack
                              : game.compare(result + 3, 2, "W+") == 0 ? CellWhite
                                                                       : CellEmpty;
      std::vector<Point> moves;
      for (std::size_t at = 0; at + 5 < game.size(); ++at)
        if (game[at] == ';' && (game[at + 1] == 'B' || game[at + 1] == 'W') && game[at + 2] == '[' &&
            game[at + 5] == ']')
          moves.push_back({game[at + 3] - 'a', game[at + 4] - 'a'});
      std::fputs(SamplesText(GameSamples(moves, winner)).c_str(), stdout);
      start = end;
    }
  }
  return 0;
}

int Play(int games, std::uint64_t nodes, int jobs, std::uint64_t seed) {
  std::mutex lock;
  std::atomic<int> next{0};
  const auto worker = [&] {
    for (int game = next++; game < games; game = next++) {
      const std::string text = SamplesText(PlayGame(seed * 1000003 + static_cast<std::uint64_t>(game), nodes));
      std::lock_guard<std::mutex> guard(lock);
      std::fputs(text.c_str(), stdout);
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();
  return 0;
}

bool Read(const char* path, std::vector<TPositionSample>& samples) {
  std::ifstream in(path);
  if (!in) return false;
  TPositionSample s;
  while (in >> s.Result) {
    for (int& f : s.Features) in >> f;
    if (!in) return false;
    samples.push_back(s);
  }
  return in.eof();
}

void PrintWeights(const std::array<double, FeatureCount>& w) {
  const char* groups[6] = {"the mover's lines",  "the opponent's lines", "the mover's shapes",
                           "the opponent's shapes", "the mover's pairs",    "the opponent's pairs"};
  const int starts[7] = {0, LineKinds, ShapeFeatures, ShapeFeatures + ShapeKinds, PairFeatures,
                         PairFeatures + PairKinds, FeatureCount};
  for (int g = 0; g < 6; ++g) {
    std::printf("    // %s\n   ", groups[g]);
    for (int i = starts[g]; i < starts[g + 1]; ++i)
      std::printf(" %ld,%s", std::lround(w[i]), (i - starts[g]) % 12 == 11 && i + 1 < starts[g + 1] ? "\n   " : "");
    std::printf("\n");
  }
}

int Fit(const std::vector<const char*>& paths, int epochs, double rate, double pull) {
  std::vector<TPositionSample> samples;
  for (const char* path : paths)
    if (!Read(path, samples)) {
      std::fprintf(stderr, "cannot read %s\n", path);
      return 1;
    }
  // Every tenth position is kept aside to check the fit on.
  std::vector<TPositionSample> train, check;
  for (std::size_t i = 0; i < samples.size(); ++i) (i % 10 == 9 ? check : train).push_back(samples[i]);
  const TTuner<FeatureCount> tuner(train, WeightScale), checker(check, WeightScale);
  std::array<double, FeatureCount> weights{};
  for (int i = 0; i < FeatureCount; ++i) weights[i] = EvalWeights()[i];
  // The curve's scale fits today's weights and stays, so that the tuned
  // weights keep the evaluation's units.
  const double k = tuner.FitScale(weights);
  std::fprintf(stderr, "%zu positions (%zu aside); scale %.1f; error %.5f, aside %.5f\n", train.size(), check.size(),
               k, tuner.Loss(weights, k), checker.Loss(weights, k));
  std::array<bool, FeatureCount> free{};
  free.fill(true);
  // Lines of no pattern say nothing; fives never stand in a quiet position.
  for (int s = 0; s < 2; ++s) {
    free[s * LineKinds + static_cast<int>(TLine::None)] = false;
    free[s * LineKinds + static_cast<int>(TLine::Five)] = false;
    free[ShapeFeatures + s * ShapeKinds + static_cast<int>(TShape::Quiet)] = false;
    free[ShapeFeatures + s * ShapeKinds + static_cast<int>(TShape::Five)] = false;
    // Pairs with a five never stand in a quiet position, and the pair of
    // no lines says nothing.
    for (int other = 0; other < LineKinds; ++other)
      free[PairFeatures + s * PairKinds + PairOf(static_cast<int>(TLine::Five), other)] = false;
    free[PairFeatures + s * PairKinds + PairOf(0, 0)] = false;
  }
  weights = tuner.Fit(weights, free, k, epochs, rate, pull);
  std::fprintf(stderr, "tuned: error %.5f, aside %.5f\n", tuner.Loss(weights, k), checker.Loss(weights, k));
  PrintWeights(weights);
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: tavrin-tune play [--games N] [--nodes N] [--jobs N] [--seed N] > positions.txt\n"
               "       tavrin-tune games SGF... > positions.txt\n"
               "       tavrin-tune fit FILE... [--epochs N] [--rate R] [--pull P]\n");
  return 2;
}

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) {
  using namespace tavrin;
  if (argc < 2) return Usage();
  const std::string mode = argv[1];
  int games = 1000, jobs = 1, epochs = 400;
  std::uint64_t nodes = 6000, seed = 1;
  double rate = 2, pull = 0;
  std::vector<const char*> paths;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--games" && hasValue)
      games = std::atoi(argv[++i]);
    else if (arg == "--nodes" && hasValue)
      nodes = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--jobs" && hasValue)
      jobs = std::atoi(argv[++i]);
    else if (arg == "--seed" && hasValue)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--epochs" && hasValue)
      epochs = std::atoi(argv[++i]);
    else if (arg == "--rate" && hasValue)
      rate = std::atof(argv[++i]);
    else if (arg == "--pull" && hasValue)
      pull = std::atof(argv[++i]);
    else if ((mode == "fit" || mode == "games") && arg.rfind("--", 0) != 0)
      paths.push_back(argv[i]);
    else
      return Usage();
  }
  if (mode == "play" && games >= 1 && jobs >= 1 && nodes >= 1) return Play(games, nodes, jobs, seed);
  if (mode == "fit" && !paths.empty() && epochs >= 1 && rate > 0) return Fit(paths, epochs, rate, pull);
  if (mode == "games" && !paths.empty()) return Games(paths);
  return Usage();
}
