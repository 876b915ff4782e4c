// SPDX-License-Identifier: MIT
// The soak's player: random input for one frame through the headless host, biased to where the
// game's controls are (taps on the board, the bar and the menu; keys, characters, wheel steps),
// with now and then a stay in the background. The same seed plays the same game.
#pragma once

#include <cstdint>
#include <iterator>
#include <ostream>
#include <random>

#include "host/headless/host.h"
#include "platform/input.h"
#include "ui/screen_layout.h"

namespace soak {

// Random input for one frame, biased to where the game's controls are.
class Player {
public:
    explicit Player(uint64_t seed) : random(seed) {}

    void act(headless::HeadlessHost& host) {
        const int roll = below(100);
        if (roll < 40) {
            tap(host);
        } else if (roll < 60) {
            static constexpr int kKeys[] = {
                platform::kKeyUp,   platform::kKeyDown, platform::kKeyLeft,   platform::kKeyRight,
                platform::kKeyApp1, platform::kKeyApp2, platform::kKeySelect, platform::kKeyBack};
            const int code =
                below(10) == 0 ? below(platform::kKeyCodeCount) : kKeys[below(std::size(kKeys))];
            remember('k', code);
            host.frameLoop().pressKey(code);
        } else if (roll < 70) {
            const int kind = below(10);
            const int c = kind < 5 ? '0' + below(10) : kind < 8 ? 'a' + below(26) : below(256);
            remember('c', c);
            host.frameLoop().typeChar(c);
        } else if (roll < 75) {
            const int steps = (1 + below(3)) * (below(2) == 0 ? 1 : -1);
            remember('w', steps);
            host.frameLoop().turnWheel(steps);
        } else {
            remember('f', 0);
        }
    }

    // The last inputs as script lines, oldest first ("frames 1" for a frame without input).
    void writeRecent(std::ostream& out) const {
        for (int i = 0; i < kRecent; ++i) write(out, recent[(next + i) % kRecent]);
    }
    // The input of the last act.
    void writeLast(std::ostream& out) const { write(out, recent[(next + kRecent - 1) % kRecent]); }

    // A stay in the background: how many steps, now and then.
    int backgroundSteps() { return below(300) == 0 ? 1 + below(40) : 0; }
    bool chance(int oneIn) { return oneIn > 0 && below(oneIn) == 0; }

private:
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    int between(int low, int high) { return low + below(high - low + 1); }

    void tap(headless::HeadlessHost& host) {
        using namespace ui::layout;
        const int where = below(10);
        int x, y;
        if (where < 5) {  // the board
            x = between(kCellOrigin, cellLeft(9));
            y = between(kCellOrigin, cellTop(9));
        } else if (where < 7) {  // the bar: digits, pencil, undo and redo, the menu button
            x = between(0, 239);
            y = between(kDigitBarTop - 2, 319);
        } else if (where < 9) {  // the menu, its submenus and the dialogs' buttons
            x = between(kMainMenuLeft, 175);
            y = between(110, 319);
        } else {  // anywhere, a little beyond the screen too
            x = between(-5, 245);
            y = between(-5, 325);
        }
        remember('t', x, y);
        host.tap(x, y);
    }

    struct Action {
        char kind = 0;
        int a = 0, b = 0;
    };
    static constexpr int kRecent = 24;

    static void write(std::ostream& out, const Action& a) {
        switch (a.kind) {
        case 't': out << "tap " << a.a << ' ' << a.b << '\n'; break;
        case 'k': out << "key " << a.a << '\n'; break;
        case 'c': out << "char " << a.a << '\n'; break;
        case 'w': out << "wheel " << a.a << '\n'; break;
        case 'f': out << "frames 1\n"; break;
        default: break;
        }
    }

    void remember(char kind, int a, int b = 0) {
        recent[next] = {kind, a, b};
        next = (next + 1) % kRecent;
    }

    std::mt19937_64 random;
    Action recent[kRecent];
    int next = 0;
};

}  // namespace soak
