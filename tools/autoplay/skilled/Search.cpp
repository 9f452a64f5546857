/*
 * Looks for the best next step by trying moves on copies of a position. `BestPlan` plays the
 * current turn out with a beam search, then rescores the finished turns by playing imagined deals
 * of the next one. `SolveRiddle` goes breadth first instead and needs no scores. Both carry the
 * first step along with each line, because that step is what the caller gets back.
 */
#include "autoplay/skilled/Search.h"

#include <deque>
#include <unordered_set>

#include "autoplay/skilled/Evaluation.h"

namespace Vessa::Autoplay::Search {
namespace {

using Forecast::Step;

// How many unfinished turns are followed at once, and how many finished ones get a look at the next turn.
constexpr std::size_t WIDTH_NOW = 6;
// Narrower than the present turn, because this search runs up to 18 times per plan: six candidates
// with three deals each.
constexpr std::size_t WIDTH_NEXT_TURN = 2;
constexpr std::size_t CANDIDATES = 6;
constexpr int MOST_STEPS_IN_A_TURN = 12;
/// Counting the present a little keeps her from putting everything off.
constexpr float WEIGHT_OF_NEXT_TURN = 0.7f;
// Bounds the time and memory of a riddle; beyond it the search settles for what it has found.
constexpr std::size_t MOST_RIDDLE_POSITIONS = 40'000;

struct Line {
    Position position;
    Step first;
    float score = 0;
};

/// The best few lines of those it is shown, the best first; of equals, the one that came first.
class Best {
public:
    explicit Best(std::size_t capacity) : _capacity(capacity) {}

    void Add(const Line& line) {
        // A full list turns away a line that only ties with its last one, which also saves hashing
        // it.
        if (lines.size() == _capacity && line.score <= lines.back().score) return;
        const std::uint64_t hash = line.position.Hash();
        const auto twin =
            std::ranges::find(lines, hash, [](const Line& kept) { return kept.position.Hash(); });
        if (twin != lines.end()) {
            // A twin must be better by more than 0.001 to replace the kept line, so rounding noise
            // does not reshuffle them.
            if (line.score <= twin->score + SAME_SCORE) return;
            lines.erase(twin);
        }
        // `upper_bound` with `greater` keeps the scores falling and puts a newcomer behind its
        // equals.
        lines.insert(std::ranges::upper_bound(lines, line.score, std::greater(), &Line::score), line);
        if (lines.size() > _capacity) lines.pop_back();
    }

    std::vector<Line> lines;

private:
    static constexpr float SAME_SCORE = 1e-3f;

    std::size_t _capacity;
};

/// The best ways to play the turn to its end.
std::vector<Line> PlayOutTurn(const Position& start, const std::vector<Step>& firstSteps, std::size_t width,
                              std::size_t wanted) {
    Best finished(wanted);
    std::vector<Line> open{{start, {}}};
    // Finished lines of every depth compete in one list, while the unfinished ones are thinned out
    // to `width` at each depth. Lines still open after the last depth are dropped.
    for (int depth = 0; depth < MOST_STEPS_IN_A_TURN && !open.empty(); ++depth) {
        Best unfinished(width);
        for (const Line& line : open) {
            for (const Step step : depth == 0 ? firstSteps : Forecast::Steps(line.position)) {
                Line next{line.position, depth == 0 ? step : line.first};
                const bool goesOn = Forecast::Apply(next.position, step);
                next.score = Evaluate(next.position);
                (goesOn ? unfinished : finished).Add(next);
            }
        }
        open = std::move(unfinished.lines);
    }
    return std::move(finished.lines);
}

float ScoreWithNextTurn(const Line& line) {
    // When the game is left or lost there is no next turn to draw for.
    if (line.position.IsOver()) return line.score;
    float sum = 0;
    for (int deal = 0; deal < Situation::IMAGINED_DEALS; ++deal) {
        Position next = line.position;
        Forecast::Draw(next, deal);
        // `front()` needs a finished line, so the steps must offer a way to end the turn.
        sum += PlayOutTurn(next, Forecast::Steps(next), WIDTH_NEXT_TURN, 1).front().score;
    }
    // With a score of 2 now and an average of 4 over the deals, the result is 2 + 0.7 * 2 = 3.4.
    return std::lerp(line.score, sum / Situation::IMAGINED_DEALS, WEIGHT_OF_NEXT_TURN);
}

bool HasCrystal(const Position& position) {
    return position.Any(Lane::CAPACITY,
                        [](const Piece& piece) { return piece->family == Core::Monster::Family::coin; });
}

}  // namespace

Plan BestPlan(const Position& start, const std::vector<Step>& firstSteps) {
    std::vector<Line> lines = PlayOutTurn(start, firstSteps, WIDTH_NOW, CANDIDATES);
    // A lone candidate wins whatever its score, so the costly look ahead is skipped.
    if (lines.size() > 1) {
        for (Line& line : lines) line.score = ScoreWithNextTurn(line);
    }
    const Line& best = *std::ranges::max_element(lines, {}, &Line::score);
    // The health is that at the end of this turn, since the next one was played on copies.
    return {best.first, best.position.health};
}

std::optional<Step> SolveRiddle(const Position& start) {
    std::optional<Step> withoutCrystal;
    std::unordered_set<std::uint64_t> seen{start.Hash()};
    std::deque<Line> open{{start, {}}};
    // Taking lines from the front and adding at the back visits shorter solutions before longer
    // ones. `first` holds only while the start itself is expanded.
    for (bool first = true; !open.empty() && seen.size() < MOST_RIDDLE_POSITIONS; first = false) {
        for (const Step step : Forecast::Steps(open.front().position)) {
            Line next{open.front().position, first ? step : open.front().first};
            Forecast::Apply(next.position, step);
            if (next.position.phase == Position::Phase::left) {
                // A crystal still in sight means it was left behind; such a solution is only
                // remembered, and the search goes on.
                if (!HasCrystal(next.position)) return next.first;
                if (!withoutCrystal) withoutCrystal = next.first;
            } else if (!next.position.IsOver() && seen.insert(next.position.Hash()).second) {
                open.push_back(next);
            }
        }
        // The front line may go only now, because each step above copies from it.
        open.pop_front();
    }
    return withoutCrystal;
}

}  // namespace Vessa::Autoplay::Search
