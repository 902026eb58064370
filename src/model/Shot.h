#pragma once

#include "model/FlightModel.h"

#include <array>
#include <cstddef>

// The four states of a shot. Setup: the sliders set up the next shot.
// Flying: the ball moves on every tick. Paused: it waits in the air.
// Landed: it lies on the ground, the range shown, and the sliders set up the
// next shot again.
enum class ShotState
{
    Setup,
    Flying,
    Paused,
    Landed
};

enum class ShotEvent
{
    Fire,
    Pause, // pause or continue, whichever applies
    Land,
    Reset
};

// What the window shows in each state.
struct ShotStateView
{
    bool setupEnabled; // the sliders and the fire button
    bool pauseEnabled;
    bool ticking;
    bool rangeShown;
    bool pauseSaysContinue; // the pause button reads "Pokračovat"
};

namespace ShotStates {

inline constexpr std::array<ShotStateView, 4> kViews{{
    // setup, pause, ticking, range, continue
    {true, false, false, false, false}, // Setup
    {false, true, true, true, false},   // Flying
    {false, true, false, true, true},   // Paused
    {true, false, false, true, false},  // Landed
}};

// The next state for every state (rows) and event (columns: fire, pause,
// land, reset). An event a state does not take leaves it where it is.
inline constexpr std::array<std::array<ShotState, 4>, 4> kNext{{
    {ShotState::Flying, ShotState::Setup, ShotState::Landed, ShotState::Setup},
    {ShotState::Flying, ShotState::Paused, ShotState::Landed, ShotState::Setup},
    {ShotState::Flying, ShotState::Flying, ShotState::Paused, ShotState::Setup},
    {ShotState::Flying, ShotState::Landed, ShotState::Landed, ShotState::Setup},
}};

constexpr const ShotStateView& view(ShotState state)
{
    return kViews[std::size_t(state)];
}

constexpr ShotState next(ShotState state, ShotEvent event)
{
    return kNext[std::size_t(state)][std::size_t(event)];
}

} // namespace ShotStates

// Where a tick found the ball, before time moved on.
struct TickSample
{
    double s = 0.0; // distance from the launch point, m
    double h = 0.0; // height above the ground line, m
    bool landed = false;
    double time = 0.0; // since firing, s: the time of this position
};

// One shot: its flight and its state. The launch may be set at any time;
// the flight reads it as it is at each tick.
class Shot
{
public:
    FlightModel& flight() { return m_flight; }
    const FlightModel& flight() const { return m_flight; }
    ShotState state() const { return m_state; }
    const ShotStateView& view() const { return ShotStates::view(m_state); }

    // Starts the flight from the muzzle, whatever the state.
    void fire();
    void togglePause();
    void reset();
    // The position at the current time, then time moves on by one step; a
    // landing ends the flight.
    TickSample tick();

private:
    void apply(ShotEvent event) { m_state = ShotStates::next(m_state, event); }

    FlightModel m_flight;
    ShotState m_state = ShotState::Setup;
};
