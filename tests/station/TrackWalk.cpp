/*
 * Implements the walk helpers over the track arrays: a single step from an element to its
 * neighbour, a check that a neighbour's entry end points back, and a bounded walk that repeats the
 * step. A switch end is stored as a section index and a switch index, with 0 meaning absent.
 * SwitchEnd turns such a pair into one element. All functions read the arrays except PlaceSwitch,
 * which writes a switch's position and its coupled partner's.
 */
#include "station/TrackWalk.h"

namespace {

// A nonzero section index wins over the switch index. When both are zero the end leads nowhere and
// NoElement is returned.
TrackElement SwitchEnd(std::uint8_t section, std::uint8_t sw) {
    if (section != 0)
        return SectionAt(section);
    if (sw != 0)
        return SwitchAt(sw);
    return NoElement;
}

TrackElement TipOf(const TSwitch& sw) {
    return SwitchEnd(sw.TipSection, sw.TipSwitch);
}

TrackElement BranchOf(const TSwitch& sw, int branch) {
    return SwitchEnd(sw.BranchSection[branch], sw.BranchSwitch[branch]);
}

} // namespace

TrackElement NextElement(const RecordArray<TTrackSection>& sections, const RecordArray<TSwitch>& switches,
                         TrackElement at, int direction) {
    if (at.Kind == TrackElementKind::Section) {
        const TTrackSection& section = sections[at.Index];
        // A section end is tried in a fixed order: next section, then next switch, then line. The
        // first nonzero field decides the step.
        if (section.NextSection[direction] != 0)
            return SectionAt(section.NextSection[direction]);
        if (section.NextSwitch[direction] != 0)
            return SwitchAt(section.NextSwitch[direction]);
        if (section.Line[direction] != 0)
            return LineAt(section.Line[direction]);
        return NoElement;
    }
    if (at.Kind == TrackElementKind::Switch) {
        const TSwitch& sw = switches[at.Index];
        // A faced switch leaves by the branch of its current position, read as an index into the
        // branch arrays. A trailed switch leaves by its tip.
        return FacesSwitch(sw, direction) ? BranchOf(sw, sw.Position) : TipOf(sw);
    }
    return NoElement;
}

int BranchTowards(const TSwitch& sw, TrackElement from) {
    for (int branch = 0; branch < 2; ++branch)
        if (from != NoElement && BranchOf(sw, branch) == from)
            return branch;
    return -1;
}

bool EntryLinksTo(const RecordArray<TTrackSection>& sections, const RecordArray<TSwitch>& switches,
                  TrackElement at, int direction, TrackElement from) {
    if (at.Kind == TrackElementKind::Section) {
        // Entering by end 1 - direction is leaving by it in the opposite direction.
        return NextElement(sections, switches, at, 1 - direction) == from;
    }
    if (at.Kind == TrackElementKind::Switch) {
        const TSwitch& sw = switches[at.Index];
        // A faced switch is entered from its tip. A trailed one can be entered from either branch,
        // whatever its position.
        return FacesSwitch(sw, direction) ? TipOf(sw) == from : BranchTowards(sw, from) >= 0;
    }
    return false;
}

TrackWalk WalkTo(const RecordArray<TTrackSection>& sections, const RecordArray<TSwitch>& switches,
                 TrackElement start, int direction, TrackElement target) {
    TrackWalk walk;
    // A walk without a loop cannot pass more elements than the track holds, so reaching this count
    // ends it. It then returns with ReachedTarget false and StoppedAt left at its default.
    const int limit = sections.count() + switches.count();
    TrackElement at = start;
    while (int(walk.Passed.size()) < limit) {
        const TrackElement next = NextElement(sections, switches, at, direction);
        // Lines and NoElement end the walk. They go into StoppedAt, never into Passed.
        if (next.Kind != TrackElementKind::Section && next.Kind != TrackElementKind::Switch) {
            walk.StoppedAt = next;
            return walk;
        }
        walk.Passed.push_back(next);
        // The target is appended to Passed before returning, so Passed ends with it.
        if (next == target) {
            walk.ReachedTarget = true;
            return walk;
        }
        at = next;
    }
    return walk;
}

void PlaceSwitch(RecordArray<TSwitch>& switches, int index, int position) {
    TSwitch& sw = switches[index];
    sw.Position = std::uint8_t(position);
    // Example: with CoupledInverted nonzero, placing this switch at 0 sets the partner to 1. The
    // partner's own coupling is not followed, so no further switch moves.
    if (sw.CoupledSwitch != 0)
        switches[sw.CoupledSwitch].Position = std::uint8_t(sw.CoupledInverted != 0 ? 1 - position : position);
}
