#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "support/BackHome.h"
#include "support/LiveGame.h"
#include "support/LiveUi.h"
#include "support/PlayState.h"
#include "support/RandomPlayer.h"

using testing_support::BackHome;
using testing_support::LiveGame;
using testing_support::LiveUi;
using testing_support::PlayState;

namespace {

constexpr int kWarmVisits = 20;
constexpr int kVisits = 200;
constexpr long kAllowedGrowthKb = 1024;
// A visit the player has not finished by then is left through the back button; the next client follows.
constexpr double kVisitCap = 60;
constexpr uint64_t kSeed = 20;

// The process's resident set size, in kB.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

// The bytes the allocator has handed out and not had back, in kB: what RSS holds besides the allocator's own
// slack, to tell a leak from fragmentation.
long HeapInUseKb() {
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

// Plays the visits in a row with the random player (visits only), leaving any that runs past the cap; calls
// `visitStarted` with the number of each new visit.
template <class F>
void PlayVisits(LiveGame& game, int lastVisit, F visitStarted) {
    testing_support::PlayMix mix;
    mix.visitsOnly = true;
    testing_support::RandomPlayer player(game, mix);
    int visit = 0;
    double visitFrom = 0;
    double limit = (lastVisit + 1) * kVisitCap * 2;
    while (visit <= lastVisit && game.Engine().GameTime() < limit) {
        PlayState state = PlayState::Read(game);
        if (state.visitsStarted != visit) {
            visit = state.visitsStarted;
            visitFrom = game.Engine().GameTime();
            visitStarted(visit);
        }
        bool overdue = state.visitRunning && !state.visitEnding && game.Engine().GameTime() - visitFrom > kVisitCap;
        if (overdue && BackHome::Find(LiveUi::Scan(game.Driver()))) {
            BackHome::DoubleBack(game);
        } else {
            ASSERT_EQ(player.Play(), "");
        }
        ASSERT_EQ(game.ExceptionCount(), 0) << game.Exceptions().front();
    }
    ASSERT_GT(visit, lastVisit) << "only " << visit << " visits in " << limit << " s of game time\n"
                                << player.Coverage().Report();
    std::cout << player.Coverage().Report() << "\n";
}

// Two hundred visits in a row, from the start button through each client's stages to the next client, leave the
// resident memory where it stood after the twentieth: nothing a visit creates outlives it. The sanitizers keep freed
// memory aside on purpose, so only the release build can tell.
TEST(VisitMemory, TwoHundredVisitsInARowHoldResidentMemory) {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "resident memory is measured in the release build";
#endif
    engine::Log::SetConsoleEnabled(false);
    LiveGame game(kSeed);
    long warm = 0, last = 0, warmHeap = 0, lastHeap = 0;
    PlayVisits(game, kVisits, [&](int visit) {
        if (visit == kWarmVisits + 1) {
            warm = ResidentKb();
            warmHeap = HeapInUseKb();
        }
        if (visit == kVisits + 1) {
            last = ResidentKb();
            lastHeap = HeapInUseKb();
        }
    });
    engine::Log::SetConsoleEnabled(true);
    std::cout << "Resident memory after visit " << kWarmVisits << ": " << warm << " kB, after visit " << kVisits << ": "
              << last << " kB, growth " << last - warm << " kB; heap in use " << warmHeap << " kB to " << lastHeap
              << " kB; " << game.Engine().GameTime() << " s of game time\n";
    EXPECT_LT(last - warm, kAllowedGrowthKb);
}

}  // namespace
