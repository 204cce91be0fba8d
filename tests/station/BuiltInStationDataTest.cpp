// Every value of the built-in station held against the station's description, one row per record in the
// order and form its data tables are written, so that a wrong length, boundary, signal flag, branch length
// or stop distance in the data shows here: the track sections, the switches, the routes' switches, the
// signal box's signals and the dispatcher panel's signal lamps, as start-up builds them.

#include "simulator/app/SimState.h"
#include "simulator/station/SignalBoxRows.h"
#include "simulator/station/StationBuild.h"
#include "simulator/station/TrackData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// clang-format off

// Length, name, end in direction 0, end in direction 1, boundary flags of both ends, signal.
const TrackSectionRow Sections[] = {
    /* 1 */ {450, "PřHL", SectionAt(2), LineAt(2), {1, 0}, 0},
    /* 2 */ {751, "HL", SwitchAt(1), SectionAt(1), {1, 0}, 1},
    /* 3 */ {361, "401", SwitchAt(10), SwitchAt(2), {1, 1}, 1},
    /* 4 */ {348, "402", SwitchAt(10), SwitchAt(6), {1, 1}, 1},
    /* 5 */ {122, "411", SwitchAt(11), SwitchAt(9), {0, 0}, 1},
    /* 6 */ {222, "404", SwitchAt(17), SwitchAt(7), {1, 1}, 1},
    /* 7 */ {191, "406", SwitchAt(17), SwitchAt(7), {1, 1}, 1},
    /* 8 */ {147, "409", SwitchAt(11), SwitchAt(9), {0, 0}, 1},
    /* 9 */ {228, "407", SwitchAt(12), SwitchAt(8), {0, 0}, 1},
    /* 10 */ {330, "403", SwitchAt(14), SwitchAt(4), {1, 1}, 1},
    /* 11 */ {271, "405", SwitchAt(14), SwitchAt(5), {1, 1}, 1},
    /* 12 */ {109, "401a", SwitchAt(16), SwitchAt(10), {1, 1}, 1},
    /* 13 */ {86, "401b", SwitchAt(18), SwitchAt(16), {1, 1}, 1},
    /* 14 */ {161, "406b", SwitchAt(22), SwitchAt(17), {1, 1}, 1},
    /* 15 */ {43, "406a", SwitchAt(23), NoElement, {0, 0}, 0},
    /* 16 */ {62, "404a", SwitchAt(24), NoElement, {0, 0}, 0},
    /* 17 */ {63, "402a", SwitchAt(24), NoElement, {0, 0}, 0},
    /* 18 */ {419, "410", SwitchAt(21), SwitchAt(26), {1, 1}, 1},
    /* 19 */ {13, "400a", SwitchAt(27), NoElement, {1, 1}, 0},
    /* 20 */ {100, "24a", SwitchAt(35), SwitchAt(20), {0, 0}, 0},
    /* 21 */ {371, "24a", SwitchAt(20), NoElement, {0, 0}, 0},
    /* 22 */ {393, "2", SwitchAt(45), SwitchAt(31), {1, 1}, 1},
    /* 23 */ {393, "1", SwitchAt(46), SwitchAt(30), {1, 1}, 1},
    /* 24 */ {345, "4", SwitchAt(49), SwitchAt(44), {1, 1}, 1},
    /* 25 */ {339, "6", SwitchAt(50), SwitchAt(44), {1, 1}, 1},
    /* 26 */ {0, "1", SwitchAt(74), SwitchAt(47), {0, 0}, 0},
    /* 27 */ {429, "8", SwitchAt(51), SwitchAt(43), {1, 1}, 1},
    /* 28 */ {491, "10", SwitchAt(52), SwitchAt(42), {1, 1}, 1},
    /* 29 */ {528, "12", SwitchAt(53), SwitchAt(41), {1, 1}, 1},
    /* 30 */ {572, "14", SwitchAt(54), SwitchAt(40), {1, 1}, 1},
    /* 31 */ {544, "16", SwitchAt(56), SwitchAt(37), {1, 1}, 1},
    /* 32 */ {472, "18", SwitchAt(57), SwitchAt(37), {1, 1}, 1},
    /* 33 */ {573, "20", SwitchAt(66), SwitchAt(39), {1, 1}, 1},
    /* 34 */ {573, "22", SwitchAt(66), SwitchAt(39), {1, 1}, 1},
    /* 35 */ {80, "26a", SwitchAt(69), NoElement, {0, 0}, 1},
    /* 36 */ {342, "26", SwitchAt(70), SwitchAt(71), {1, 1}, 1},
    /* 37 */ {430, "24", SwitchAt(70), SwitchAt(71), {1, 1}, 1},
    /* 38 */ {363, "LK", SwitchAt(72), SectionAt(39), {1, 0}, 1},
    /* 39 */ {874, "LKT", SectionAt(38), LineAt(3), {1, 0}, 0},
    /* 40 */ {100, "", SwitchAt(127), SwitchAt(73), {0, 0}, 1},
    /* 41 */ {184, "102", NoElement, SwitchAt(76), {0, 1}, 0},
    /* 42 */ {177, "104", NoElement, SwitchAt(76), {0, 1}, 0},
    /* 43 */ {117, "108", NoElement, SwitchAt(77), {0, 1}, 0},
    /* 44 */ {51, "110", NoElement, SwitchAt(78), {0, 1}, 0},
    /* 45 */ {53, "112", NoElement, SwitchAt(79), {0, 1}, 0},
    /* 46 */ {106, "103", NoElement, SwitchAt(87), {0, 1}, 0},
    /* 47 */ {42, "109", NoElement, SwitchAt(91), {0, 1}, 0},
    /* 48 */ {112, "117", NoElement, SwitchAt(89), {0, 1}, 0},
    /* 49 */ {137, "115", SwitchAt(94), SwitchAt(93), {1, 1}, 1},
    /* 50 */ {167, "113", SwitchAt(95), SwitchAt(93), {1, 1}, 1},
    /* 51 */ {237, "111", SwitchAt(98), SwitchAt(92), {1, 1}, 1},
    /* 52 */ {321, "107", SwitchAt(99), SwitchAt(91), {1, 1}, 1},
    /* 53 */ {86, "22b", SwitchAt(100), SwitchAt(64), {1, 1}, 1},
    /* 54 */ {119, "24b", SwitchAt(101), SwitchAt(67), {1, 1}, 1},
    /* 55 */ {130, "26b", SwitchAt(101), SwitchAt(69), {1, 1}, 1},
    /* 56 */ {238, "122", SwitchAt(102), SwitchAt(100), {1, 0}, 1},
    /* 57 */ {219, "124", SwitchAt(103), NoElement, {1, 0}, 0},
    /* 58 */ {229, "126", SwitchAt(103), NoElement, {1, 0}, 0},
    /* 59 */ {374, "120", SwitchAt(104), SwitchAt(59), {1, 1}, 1},
    /* 60 */ {340, "118", SwitchAt(105), SwitchAt(83), {1, 1}, 1},
    /* 61 */ {345, "101", SwitchAt(110), SwitchAt(87), {1, 1}, 1},
    /* 62 */ {430, "105", SwitchAt(110), SwitchAt(86), {1, 1}, 1},
    /* 63 */ {336, "116", SwitchAt(111), SwitchAt(82), {1, 1}, 1},
    /* 64 */ {350, "114", SwitchAt(111), SwitchAt(81), {1, 1}, 1},
    /* 65 */ {98, "V96-", SwitchAt(118), SwitchAt(99), {1, 1}, 1},
    /* 66 */ {475, "SK", SectionAt(68), SwitchAt(123), {0, 1}, 1},
    /* 67 */ {475, "HSK", SectionAt(69), SwitchAt(124), {0, 1}, 1},
    /* 68 */ {700, "SKT", LineAt(4), SectionAt(66), {0, 1}, 0},
    /* 69 */ {700, "HSKT", LineAt(5), SectionAt(67), {0, 1}, 0},
    /* 70 */ {100, "Seve", NoElement, SwitchAt(125), {0, 1}, 0},
    /* 71 */ {369, "3", SwitchAt(85), SwitchAt(129), {1, 0}, 1},
    /* 72 */ {231, "VLK", SwitchAt(26), SectionAt(73), {1, 0}, 1},
    /* 73 */ {400, "VP", SectionAt(72), LineAt(1), {1, 0}, 0},
};

// Record (plan number): facing direction, tip, branch 0, branch 1, branch lengths, boundary flags of tip,
// branch 0 and branch 1, signal, coupled switch, coupled inverted.
const SwitchRow Switches[] = {
    /* 1 (401) */ {0, SectionAt(2), SwitchAt(2), SwitchAt(3), {30, 35}, {0, 1, 1}, 0, 0, 0},
    /* 2 (402) */ {0, SwitchAt(1), SectionAt(3), SwitchAt(4), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 3 (403) */ {0, SwitchAt(1), NoElement, SwitchAt(6), {30, 45}, {0, 1, 1}, 0, 0, 0},
    /* 4 (404) */ {0, SwitchAt(2), SwitchAt(5), SectionAt(10), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 5 (407) */ {0, SwitchAt(4), SectionAt(11), SwitchAt(8), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 6 (405) */ {0, SwitchAt(3), SectionAt(4), SwitchAt(7), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 7 (406) */ {0, SwitchAt(6), SectionAt(7), SectionAt(6), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 8 (408) */ {0, SwitchAt(5), SwitchAt(9), SectionAt(9), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 9 (409) */ {0, SwitchAt(8), SectionAt(5), SectionAt(8), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 10 (414) */ {1, SectionAt(12), SectionAt(3), SectionAt(4), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 11 (415) */ {1, SwitchAt(12), SectionAt(5), SectionAt(8), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 12 (416) */ {1, SwitchAt(13), SectionAt(9), SwitchAt(11), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 13 (417) */ {1, SwitchAt(15), SwitchAt(12), SwitchAt(14), {30, 45}, {0, 1, 0}, 0, 0, 0},
    /* 14 (-) */ {1, SwitchAt(13), SectionAt(10), SectionAt(11), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 15 (419) */ {1, SwitchAt(16), SwitchAt(13), SwitchAt(131), {30, 35}, {0, 1, 1}, 0, 0, 0},
    /* 16 (422) */ {1, SectionAt(13), SectionAt(12), SwitchAt(15), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 17 (410) */ {1, SectionAt(14), SectionAt(7), SectionAt(6), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 18 (10) */ {1, SwitchAt(25), SectionAt(13), SwitchAt(19), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 19 (424) */ {0, SwitchAt(21), SwitchAt(18), SwitchAt(20), {50, 35}, {0, 0, 1}, 0, 0, 0},
    /* 20 (425) */ {1, SectionAt(20), SectionAt(21), SwitchAt(19), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 21 (423) */ {1, SwitchAt(19), SectionAt(18), SwitchAt(22), {30, 35}, {1, 0, 1}, 0, 0, 0},
    /* 22 (421) */ {1, SwitchAt(21), SectionAt(14), SwitchAt(23), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 23 (420) */ {1, SwitchAt(22), SwitchAt(24), SectionAt(15), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 24 (418) */ {1, SwitchAt(23), SectionAt(16), SectionAt(17), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 25 (-) */ {1, SwitchAt(29), SwitchAt(18), SwitchAt(28), {30, 35}, {0, 0, 0}, 1, 0, 0},
    /* 26 (453) */ {0, SectionAt(72), SectionAt(18), SwitchAt(27), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 27 (452) */ {1, NoElement, SectionAt(19), SwitchAt(26), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 28 (8) */ {0, SwitchAt(72), SwitchAt(25), SwitchAt(30), {40, 65}, {0, 1, 1}, 0, 0, 0},
    /* 29 (12) */ {0, SwitchAt(25), SwitchAt(31), SwitchAt(30), {30, 35}, {1, 0, 1}, 1, 0, 0},
    /* 30 (17) */ {1, SectionAt(23), SwitchAt(29), SwitchAt(28), {40, 65}, {0, 0, 0}, 0, 0, 0},
    /* 31 (13) */ {0, SwitchAt(29), SwitchAt(32), SectionAt(22), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 32 (16) */ {0, SwitchAt(31), SwitchAt(33), SwitchAt(36), {60, 35}, {0, 0, 0}, 0, 0, 0},
    /* 33 (23) */ {1, SwitchAt(37), SwitchAt(32), SwitchAt(34), {60, 35}, {0, 0, 1}, 0, 0, 0},
    /* 34 (15) */ {0, SwitchAt(35), SwitchAt(38), SwitchAt(33), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 35 (14) */ {0, SectionAt(20), SwitchAt(34), SwitchAt(36), {30, 65}, {0, 1, 0}, 0, 0, 0},
    /* 36 (19) */ {1, SwitchAt(40), SwitchAt(35), SwitchAt(32), {30, 35}, {1, 0, 0}, 0, 0, 0},
    /* 37 (24) */ {0, SwitchAt(33), SectionAt(31), SectionAt(32), {30, 35}, {1, 0, 0}, 0, 0, 0},
    /* 38 (18) */ {0, SwitchAt(34), SwitchAt(39), SwitchAt(71), {45, 65}, {0, 1, 1}, 0, 0, 0},
    /* 39 (21) */ {0, SwitchAt(38), SectionAt(34), SectionAt(33), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 40 (20) */ {0, SwitchAt(36), SwitchAt(41), SectionAt(30), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 41 (25) */ {0, SwitchAt(40), SwitchAt(42), SectionAt(29), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 42 (28) */ {0, SwitchAt(41), SwitchAt(43), SectionAt(28), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 43 (29) */ {0, SwitchAt(42), SwitchAt(44), SectionAt(27), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 44 (31) */ {0, SwitchAt(43), SectionAt(24), SectionAt(25), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 45 (37) */ {1, SwitchAt(47), SectionAt(22), SwitchAt(46), {50, 35}, {1, 0, 1}, 1, 0, 0},
    /* 46 (35) */ {0, SectionAt(23), SwitchAt(48), SwitchAt(45), {60, 35}, {0, 1, 0}, 0, 0, 0},
    /* 47 (-) */ {0, SwitchAt(45), SectionAt(26), SwitchAt(48), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 48 (40) */ {1, SwitchAt(84), SwitchAt(46), SwitchAt(47), {60, 35}, {0, 0, 0}, 1, 0, 0},
    /* 49 (47) */ {1, SwitchAt(50), SwitchAt(74), SectionAt(24), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 50 (50) */ {1, SwitchAt(51), SwitchAt(49), SectionAt(25), {30, 35}, {0, 1, 0}, 1, 0, 0},
    /* 51 (55) */ {1, SwitchAt(52), SwitchAt(50), SectionAt(27), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 52 (59) */ {1, SwitchAt(53), SwitchAt(51), SectionAt(28), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 53 (65) */ {1, SwitchAt(54), SwitchAt(52), SectionAt(29), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 54 (69) */ {1, SwitchAt(55), SwitchAt(53), SectionAt(30), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 55 (73) */ {1, SwitchAt(80), SwitchAt(56), SwitchAt(54), {30, 35}, {0, 1, 1}, 1, 0, 0},
    /* 56 (68) */ {1, SwitchAt(55), SectionAt(31), SwitchAt(57), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 57 (51) */ {0, SectionAt(32), SwitchAt(56), SwitchAt(58), {45, 70}, {0, 0, 1}, 0, 0, 0},
    /* 58 (71a1) */ {0, SwitchAt(57), SwitchAt(59), SwitchAt(61), {50, 53}, {0, 0, 0}, 0, 0, 0},
    /* 59 (72a1) */ {1, SectionAt(59), SwitchAt(58), SwitchAt(60), {50, 53}, {0, 0, 0}, 0, 0, 0},
    /* 60 (72a2) */ {0, SwitchAt(62), SwitchAt(61), SwitchAt(59), {20, 23}, {1, 0, 0}, 0, 0, 0},
    /* 61 (71a2) */ {1, SwitchAt(83), SwitchAt(60), SwitchAt(58), {20, 23}, {0, 0, 0}, 1, 0, 0},
    /* 62 (66b1) */ {1, SwitchAt(60), SwitchAt(65), SwitchAt(63), {20, 23}, {0, 0, 0}, 0, 0, 0},
    /* 63 (66a1) */ {0, SwitchAt(66), SwitchAt(64), SwitchAt(62), {20, 23}, {0, 0, 0}, 0, 0, 0},
    /* 64 (66b2) */ {1, SectionAt(53), SwitchAt(63), SwitchAt(65), {50, 53}, {0, 0, 0}, 0, 0, 0},
    /* 65 (66a2) */ {0, SwitchAt(67), SwitchAt(62), SwitchAt(64), {20, 23}, {0, 0, 0}, 0, 0, 0},
    /* 66 (64) */ {1, SwitchAt(63), SectionAt(34), SectionAt(33), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 67 (56) */ {0, SwitchAt(68), SectionAt(54), SwitchAt(65), {30, 35}, {1, 1, 1}, 0, 0, 0},
    /* 68 (54) */ {1, SwitchAt(67), SwitchAt(70), SwitchAt(69), {30, 35}, {0, 1, 1}, 0, 0, 0},
    /* 69 (44) */ {0, SectionAt(35), SwitchAt(68), SectionAt(55), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 70 (42) */ {1, SwitchAt(68), SectionAt(37), SectionAt(36), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 71 (22) */ {0, SwitchAt(38), SectionAt(36), SectionAt(37), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 72 (6) */ {1, SwitchAt(28), SectionAt(38), SwitchAt(73), {40, 45}, {1, 0, 1}, 1, 0, 0},
    /* 73 (5) */ {0, SwitchAt(132), SwitchAt(72), SectionAt(40), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 74 (39) */ {0, SectionAt(26), SwitchAt(75), SwitchAt(49), {30, 35}, {0, 1, 1}, 0, 0, 0},
    /* 75 (41) */ {0, SwitchAt(74), SwitchAt(76), SwitchAt(77), {30, 45}, {0, 1, 1}, 0, 0, 0},
    /* 76 (46) */ {0, SwitchAt(75), SectionAt(41), SectionAt(42), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 77 (52) */ {0, SwitchAt(75), SwitchAt(78), SectionAt(43), {60, 65}, {0, 1, 0}, 0, 0, 0},
    /* 78 (57) */ {0, SwitchAt(77), SwitchAt(79), SectionAt(44), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 79 (63) */ {0, SwitchAt(78), SwitchAt(81), SectionAt(45), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 80 (74) */ {0, SwitchAt(55), SwitchAt(82), SwitchAt(81), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 81 (80) */ {1, SectionAt(64), SwitchAt(79), SwitchAt(80), {70, 35}, {0, 0, 0}, 0, 0, 0},
    /* 82 (76) */ {0, SwitchAt(80), SectionAt(63), SwitchAt(83), {30, 35}, {0, 1, 1}, 0, 0, 0},
    /* 83 (81) */ {1, SectionAt(60), SwitchAt(61), SwitchAt(82), {70, 35}, {0, 1, 1}, 0, 0, 0},
    /* 84 (43) */ {0, SwitchAt(48), SwitchAt(86), SwitchAt(85), {30, 35}, {1, 1, 1}, 0, 0, 0},
    /* 85 (53) */ {1, SwitchAt(88), SwitchAt(84), SectionAt(71), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 86 (48) */ {0, SwitchAt(84), SwitchAt(87), SectionAt(62), {60, 65}, {0, 1, 1}, 0, 0, 0},
    /* 87 (60) */ {0, SwitchAt(86), SectionAt(61), SectionAt(46), {45, 50}, {0, 0, 0}, 0, 0, 0},
    /* 88 (58) */ {1, SwitchAt(89), SwitchAt(130), SwitchAt(85), {30, 45}, {0, 0, 1}, 0, 0, 0},
    /* 89 (62) */ {0, SwitchAt(88), SwitchAt(90), SectionAt(48), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 90 (67) */ {0, SwitchAt(89), SwitchAt(91), SwitchAt(92), {30, 50}, {0, 1, 1}, 0, 0, 0},
    /* 91 (70) */ {0, SwitchAt(90), SectionAt(52), SectionAt(47), {50, 55}, {0, 0, 0}, 0, 0, 0},
    /* 92 (75) */ {0, SwitchAt(90), SwitchAt(93), SectionAt(51), {30, 50}, {0, 1, 0}, 0, 0, 0},
    /* 93 (77) */ {0, SwitchAt(92), SectionAt(49), SectionAt(50), {45, 50}, {0, 0, 0}, 0, 0, 0},
    /* 94 (86) */ {1, SwitchAt(95), SectionAt(49), NoElement, {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 95 (87) */ {1, SwitchAt(96), SectionAt(50), SwitchAt(94), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 96 (88) */ {0, SwitchAt(95), SwitchAt(97), NoElement, {30, 35}, {1, 1, 0}, 0, 0, 0},
    /* 97 (89) */ {0, SwitchAt(96), NoElement, SwitchAt(98), {30, 35}, {0, 1, 1}, 0, 0, 0},
    /* 98 (93) */ {1, SwitchAt(99), SwitchAt(97), SectionAt(51), {30, 65}, {0, 0, 0}, 0, 0, 0},
    /* 99 (-) */ {1, SectionAt(65), SwitchAt(98), SectionAt(52), {30, 35}, {0, 1, 0}, 0, 0, 0},
    /* 100 (83) */ {1, SectionAt(56), SectionAt(53), SwitchAt(101), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 101 (82) */ {1, SwitchAt(100), SectionAt(55), SectionAt(54), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 102 (98) */ {1, SwitchAt(104), SwitchAt(103), SectionAt(56), {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 103 (92) */ {1, SwitchAt(102), SectionAt(58), SectionAt(57), {45, 50}, {0, 0, 0}, 0, 0, 0},
    /* 104 (102) */ {1, SwitchAt(106), SectionAt(59), SwitchAt(102), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 105 (99) */ {0, SectionAt(60), SwitchAt(117), SwitchAt(106), {100, 55}, {0, 1, 1}, 0, 0, 0},
    /* 106 (105) */ {1, SwitchAt(107), SwitchAt(104), SwitchAt(105), {45, 50}, {0, 1, 0}, 0, 0, 0},
    /* 107 (108) */ {1, SwitchAt(108), SwitchAt(106), NoElement, {30, 35}, {0, 1, 1}, 0, 0, 0},
    /* 108 (113) */ {1, SwitchAt(109), SwitchAt(107), NoElement, {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 109 (114) */ {0, SwitchAt(108), SwitchAt(125), SwitchAt(121), {60, 35}, {1, 1, 1}, 0, 0, 0},
    /* 110 (95) */ {1, SwitchAt(116), SectionAt(62), SectionAt(61), {60, 65}, {0, 0, 0}, 0, 0, 0},
    /* 111 (103) */ {1, SwitchAt(112), SectionAt(63), SectionAt(64), {70, 75}, {0, 0, 0}, 0, 0, 0},
    /* 112 (106a) */ {0, SwitchAt(111), SwitchAt(113), SwitchAt(115), {40, 43}, {1, 0, 0}, 0, 114, 1},
    /* 113 (106b) */ {1, SwitchAt(118), SwitchAt(112), SwitchAt(114), {20, 23}, {0, 0, 0}, 0, 115, 1},
    /* 114 (106a) */ {0, SwitchAt(116), SwitchAt(115), SwitchAt(113), {50, 53}, {1, 0, 0}, 0, 112, 1},
    /* 115 (106b) */ {1, SwitchAt(117), SwitchAt(114), SwitchAt(112), {20, 23}, {0, 0, 0}, 0, 113, 1},
    /* 116 (104) */ {1, SwitchAt(114), SwitchAt(110), SwitchAt(126), {90, 45}, {0, 1, 0}, 0, 0, 0},
    /* 117 (110) */ {1, SwitchAt(120), SwitchAt(105), SwitchAt(115), {50, 35}, {0, 1, 1}, 0, 0, 0},
    /* 118 (111) */ {1, SwitchAt(119), SwitchAt(113), SectionAt(65), {30, 45}, {0, 1, 1}, 0, 0, 0},
    /* 119 (112) */ {0, SwitchAt(118), SwitchAt(124), SwitchAt(120), {30, 35}, {1, 1, 1}, 0, 0, 0},
    /* 120 (115) */ {1, SwitchAt(121), SwitchAt(117), SwitchAt(119), {50, 35}, {0, 1, 1}, 0, 0, 0},
    /* 121 (116) */ {1, SwitchAt(122), SwitchAt(120), SwitchAt(109), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 122 (117) */ {0, SwitchAt(121), SwitchAt(123), SwitchAt(125), {30, 35}, {0, 0, 1}, 0, 0, 0},
    /* 123 (118) */ {0, SwitchAt(122), SectionAt(66), SwitchAt(124), {60, 35}, {0, 0, 0}, 0, 0, 0},
    /* 124 (120) */ {1, SectionAt(67), SwitchAt(119), SwitchAt(123), {90, 35}, {0, 1, 1}, 0, 0, 0},
    /* 125 (119) */ {1, SectionAt(70), SwitchAt(109), SwitchAt(122), {60, 35}, {0, 1, 1}, 0, 0, 0},
    /* 126 (101) */ {1, SwitchAt(116), NoElement, NoElement, {30, 35}, {0, 1, 1}, 0, 0, 0},
    /* 127 (30) */ {0, SectionAt(40), SwitchAt(128), NoElement, {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 128 (32) */ {0, SwitchAt(127), SwitchAt(129), NoElement, {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 129 (33) */ {0, SwitchAt(128), SectionAt(71), NoElement, {30, 35}, {0, 0, 0}, 0, 0, 0},
    /* 130 (212) */ {1, SwitchAt(88), NoElement, NoElement, {30, 35}, {0, 1, 1}, 0, 0, 0},
    /* 131 (201Ú) */ {1, SwitchAt(15), NoElement, NoElement, {30, 35}, {0, 1, 1}, 0, 0, 1},
    /* 132 (4) */ {0, NoElement, SwitchAt(73), NoElement, {120, 35}, {0, 1, 1}, 0, 0, 1},
};

// Each route's switches with the position the route needs.
const std::vector<RouteRow> Routes{
    /* 1 */ {{1, 1}, {3, 1}, {6, 0}},
    /* 2 */ {{1, 0}, {2, 0}},
    /* 3 */ {{1, 1}, {3, 1}, {6, 1}, {7, 1}},
    /* 4 */ {{1, 1}, {3, 1}, {6, 1}, {7, 0}},
    /* 5 */ {{1, 0}, {2, 1}, {4, 1}},
    /* 6 */ {{1, 0}, {2, 1}, {4, 0}, {5, 0}},
    /* 7 */ {{26, 0}},
    /* 8 */ {{18, 0}, {16, 0}, {10, 1}},
    /* 9 */ {{18, 0}, {16, 0}, {10, 0}},
    /* 10 */ {{18, 1}, {19, 0}, {21, 1}, {22, 0}, {17, 1}},
    /* 11 */ {{18, 1}, {19, 0}, {21, 1}, {22, 0}, {17, 0}},
    /* 12 */ {{18, 0}, {16, 1}, {15, 0}, {13, 1}, {14, 0}},
    /* 13 */ {{18, 0}, {16, 1}, {15, 0}, {13, 1}, {14, 1}},
    /* 14 */ {{18, 1}, {19, 0}, {21, 0}},
    /* 15 */ {{25, 0}, {29, 1}, {30, 0}},
    /* 16 */ {{25, 0}, {29, 0}, {31, 1}},
    /* 17 */ {{25, 0}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 0}, {41, 0}, {42, 0}, {43, 0}, {44, 0}},
    /* 18 */ {{25, 0}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 0}, {41, 0}, {42, 0}, {43, 0}, {44, 1}},
    /* 19 */ {{25, 0}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 0}, {41, 0}, {42, 0}, {43, 1}},
    /* 20 */ {{25, 0}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 0}, {41, 0}, {42, 1}},
    /* 21 */ {{25, 0}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 0}, {41, 1}},
    /* 22 */ {{25, 0}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 1}},
    /* 23 */ {{25, 0}, {29, 0}, {31, 0}, {32, 0}, {33, 0}, {37, 0}},
    /* 24 */ {{25, 0}, {29, 0}, {31, 0}, {32, 0}, {33, 0}, {37, 1}},
    /* 25 */ {{72, 0}, {28, 1}, {30, 1}},
    /* 26 */ {{72, 0}, {28, 0}, {25, 1}, {29, 0}, {31, 1}},
    /* 27 */ {{72, 0}, {28, 0}, {25, 1}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 0}, {41, 0}, {42, 0}, {43, 0}, {44, 0}},
    /* 28 */ {{72, 0}, {28, 0}, {25, 1}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 0}, {41, 0}, {42, 0}, {43, 0}, {44, 1}},
    /* 29 */ {{72, 0}, {28, 0}, {25, 1}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 0}, {41, 0}, {42, 0}, {43, 1}},
    /* 30 */ {{72, 0}, {28, 0}, {25, 1}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 0}, {41, 0}, {42, 1}},
    /* 31 */ {{72, 0}, {28, 0}, {25, 1}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 0}, {41, 1}},
    /* 32 */ {{72, 0}, {28, 0}, {25, 1}, {29, 0}, {31, 0}, {32, 1}, {36, 1}, {40, 1}},
    /* 33 */ {{72, 0}, {28, 0}, {25, 1}, {29, 0}, {31, 0}, {32, 0}, {33, 0}, {37, 0}},
    /* 34 */ {{72, 0}, {28, 0}, {25, 1}, {29, 0}, {31, 0}, {32, 0}, {33, 0}, {37, 1}},
    /* 35 */ {{48, 0}, {46, 0}},
    /* 36 */ {{48, 1}, {47, 1}, {45, 0}},
    /* 37 */ {{84, 1}, {85, 0}, {88, 1}, {89, 0}, {90, 1}, {92, 1}},
    /* 38 */ {{84, 1}, {85, 0}, {88, 1}, {89, 0}, {90, 0}, {91, 0}},
    /* 39 */ {{84, 0}, {86, 1}},
    /* 40 */ {{84, 0}, {86, 0}, {87, 1}},
    /* 41 */ {{84, 0}, {86, 0}, {87, 0}},
    /* 42 */ {{74, 0}, {47, 0}, {45, 1}, {46, 1}},
    /* 43 */ {{74, 0}, {47, 0}, {45, 0}},
    /* 44 */ {{75, 0}, {76, 0}},
    /* 45 */ {{75, 0}, {76, 1}},
    /* 46 */ {{75, 1}, {77, 1}},
    /* 47 */ {{75, 1}, {77, 0}, {78, 0}, {79, 1}},
    /* 48 */ {{75, 1}, {77, 0}, {78, 0}, {79, 0}, {81, 0}},
    /* 49 */ {{55, 1}, {54, 0}, {53, 0}, {52, 0}, {51, 0}, {50, 0}, {49, 0}, {74, 1}, {47, 0}, {45, 1}, {46, 1}},
    /* 50 */ {{55, 1}, {54, 0}, {53, 0}, {52, 0}, {51, 0}, {50, 0}, {49, 0}, {74, 1}, {47, 0}, {45, 0}},
    /* 51 */ {{55, 1}, {54, 0}, {53, 0}, {52, 0}, {51, 0}, {50, 0}, {49, 1}},
    /* 52 */ {{55, 1}, {54, 0}, {53, 0}, {52, 0}, {51, 0}, {50, 1}},
    /* 53 */ {{55, 1}, {54, 0}, {53, 0}, {52, 0}, {51, 1}},
    /* 54 */ {{55, 1}, {54, 0}, {53, 0}, {52, 1}},
    /* 55 */ {{55, 1}, {54, 0}, {53, 1}},
    /* 56 */ {{55, 1}, {54, 1}},
    /* 57 */ {{55, 0}, {56, 0}},
    /* 58 */ {{55, 0}, {56, 1}, {57, 0}},
    /* 59 */ {{80, 1}, {81, 1}},
    /* 60 */ {{80, 0}, {82, 0}},
    /* 61 */ {{80, 0}, {82, 1}, {83, 1}},
    /* 62 */ {{57, 1}},
    /* 63 */ {{58, 1}, {61, 1}, {83, 0}},
    /* 64 */ {{58, 0}, {59, 0}},
    /* 65 */ {{124, 0}, {119, 0}, {118, 1}, {99, 0}, {98, 1}},
    /* 66 */ {{124, 0}, {119, 0}, {118, 1}, {99, 1}},
    /* 67 */ {{124, 0}, {119, 0}, {118, 0}, {113, 1}, {114, 1}, {116, 0}, {110, 0}},
    /* 68 */ {{124, 0}, {119, 0}, {118, 0}, {113, 1}, {114, 1}, {116, 0}, {110, 1}},
    /* 69 */ {{124, 0}, {119, 0}, {118, 0}, {113, 0}, {112, 0}, {111, 1}},
    /* 70 */ {{124, 0}, {119, 0}, {118, 0}, {113, 0}, {112, 0}, {111, 0}},
    /* 71 */ {{124, 1}, {123, 1}, {122, 0}, {121, 0}, {120, 0}, {117, 0}, {105, 0}},
    /* 72 */ {{124, 1}, {123, 1}, {122, 0}, {121, 1}, {109, 1}, {108, 0}, {107, 0}, {106, 0}, {104, 0}},
    /* 73 */ {{124, 1}, {123, 1}, {122, 0}, {121, 1}, {109, 1}, {108, 0}, {107, 0}, {106, 1}, {105, 1}},
    /* 74 */ {{123, 0}, {122, 0}, {121, 0}, {120, 1}, {119, 1}, {118, 1}, {99, 0}, {98, 1}},
    /* 75 */ {{123, 0}, {122, 0}, {121, 0}, {120, 1}, {119, 1}, {118, 1}, {99, 1}},
    /* 76 */ {{123, 0}, {122, 0}, {121, 0}, {120, 0}, {117, 1}, {115, 0}, {114, 0}, {116, 0}, {110, 0}},
    /* 77 */ {{123, 0}, {122, 0}, {121, 0}, {120, 0}, {117, 1}, {115, 0}, {114, 0}, {116, 0}, {110, 1}},
    /* 78 */ {{123, 0}, {122, 0}, {121, 0}, {120, 0}, {117, 1}, {115, 1}, {112, 1}, {111, 1}},
    /* 79 */ {{123, 0}, {122, 0}, {121, 0}, {120, 0}, {117, 1}, {115, 1}, {112, 1}, {111, 0}},
    /* 80 */ {{123, 0}, {122, 0}, {121, 0}, {120, 0}, {117, 0}, {105, 0}},
    /* 81 */ {{123, 0}, {122, 0}, {121, 1}, {109, 1}, {108, 0}, {107, 0}, {106, 0}, {104, 0}},
    /* 82 */ {{123, 0}, {122, 0}, {121, 1}, {109, 1}, {108, 0}, {107, 0}, {106, 1}, {105, 1}},
};

// Name, X, Y, orientation, yellow, green, red, white, stripe, kind, section, switch, direction, stop
// distance, dispatcher panel lamp.
const SignalRow Signals[] = {
    /* 1 */ {u"PřVL", 133, 329, 6, 0, 1, 0, 0, 0, 4, 73, 0, 0, 144, 144},
    /* 2 */ {u"VL", 110, 329, 6, 1, 1, 2, 1, 0, 0, 72, 0, 0, 231, 14},
    /* 3 */ {u"Se53", 65, 329, 6, 0, 0, 0, 1, 0, 1, 72, 0, 0, 0, 0},
    /* 4 */ {u"S400", 14, 245, 4, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 15},
    /* 5 */ {u"S410", 86, 277, 6, 0, 1, 0, 1, 0, 0, 18, 0, 1, 0, 16},
    /* 6 */ {u"Lc410", 180, 293, 2, 1, 1, 0, 1, 0, 0, 18, 0, 0, 0, 17},
    /* 7 */ {u"Se6", 180, 242, 2, 0, 0, 0, 1, 0, 1, 14, 0, 0, 0, 0},
    /* 8 */ {u"Lc406", 66, 242, 2, 1, 1, 0, 1, 0, 0, 7, 0, 0, 0, 13},
    /* 9 */ {u"Lc404", 66, 222, 2, 1, 1, 0, 1, 0, 0, 6, 0, 0, 0, 12},
    /* 10 */ {u"Se9", 286, 182, 2, 0, 0, 0, 1, 0, 1, 13, 0, 0, 0, 0},
    /* 11 */ {u"Se7", 249, 170, 6, 0, 0, 0, 1, 0, 1, 13, 0, 1, 0, 0},
    /* 12 */ {u"Lc401", 66, 182, 2, 1, 1, 0, 1, 0, 0, 3, 0, 0, 0, 8},
    /* 13 */ {u"Lc402", 66, 202, 2, 1, 1, 0, 1, 0, 0, 4, 0, 0, 0, 11},
    /* 14 */ {u"Lc403", 66, 162, 2, 1, 1, 0, 1, 0, 0, 10, 0, 0, 0, 9},
    /* 15 */ {u"Lc405", 66, 142, 2, 1, 1, 0, 1, 0, 0, 11, 0, 0, 0, 10},
    /* 16 */ {u"L", 205, 66, 3, 1, 1, 2, 1, 1, 0, 38, 0, 0, 363, 18},
    /* 17 */ {u"PřL", 190, 51, 3, 0, 1, 0, 0, 0, 4, 39, 0, 0, 106, 106},
    /* 18 */ {u"Se4", 197, 116, 3, 0, 0, 0, 1, 0, 1, 0, 131, 0, 0, 0},
    /* 19 */ {u"Se8", 257, 82, 3, 0, 0, 0, 1, 0, 1, 0, 132, 1, 0, 0},
    /* 20 */ {u"Se11", 365, 182, 2, 0, 0, 0, 1, 0, 1, 0, 25, 0, 0, 0},
    /* 21 */ {u"Sc4", 642, 30, 6, 1, 1, 0, 1, 0, 0, 24, 0, 1, 0, 26},
    /* 22 */ {u"Sc6", 642, 50, 6, 1, 1, 0, 1, 0, 0, 25, 0, 1, 0, 25},
    /* 23 */ {u"Sc8", 622, 70, 6, 1, 1, 0, 1, 0, 0, 27, 0, 1, 0, 24},
    /* 24 */ {u"Sc10", 602, 90, 6, 1, 1, 0, 1, 0, 0, 28, 0, 1, 0, 23},
    /* 25 */ {u"Sc12", 582, 110, 6, 1, 1, 0, 1, 0, 0, 29, 0, 1, 0, 22},
    /* 26 */ {u"Sc14", 562, 130, 6, 1, 1, 0, 1, 0, 0, 30, 0, 1, 0, 21},
    /* 27 */ {u"Sc16", 642, 150, 6, 1, 1, 0, 1, 0, 0, 31, 0, 1, 0, 19},
    /* 28 */ {u"Sc18", 642, 170, 6, 1, 1, 0, 1, 0, 0, 32, 0, 1, 0, 20},
    /* 29 */ {u"Lc1", 534, 36, 2, 0, 1, 0, 0, 0, 0, 23, 0, 0, 0, 29},
    /* 30 */ {u"Lc2", 534, 56, 2, 0, 1, 0, 0, 0, 0, 22, 0, 0, 0, 30},
    /* 31 */ {u"Sc1", 440, 91, 5, 1, 1, 0, 1, 1, 0, 23, 0, 1, 0, 28},
    /* 32 */ {u"Sc2", 436, 125, 5, 1, 1, 0, 1, 0, 0, 22, 0, 1, 0, 27},
    /* 33 */ {u"Se12", 414, 88, 5, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0},
    /* 34 */ {u"Se10", 317, 155, 2, 0, 0, 0, 1, 0, 1, 0, 72, 0, 0, 0},
};

// The dispatcher panel's signal lamps: section, direction, stop distance.
struct LampRow {
    // Field order matches the initializers in Lamps. Rows 15 and 39 expect section 0.
    int Section, Direction, StopDistance;
};
// Row k-1 is held against PanelSignalLamps[k]. Rows 1, 61 and 62 are the only ones with a non-zero
// stop distance. Their 751, 475 and 475 equal the lengths of sections 2, 67 and 66 in Sections.
const LampRow Lamps[] = {
    /* 1 */ {2, 0, 751},
    /* 2 */ {4, 1, 0},
    /* 3 */ {3, 1, 0},
    /* 4 */ {6, 1, 0},
    /* 5 */ {7, 1, 0},
    /* 6 */ {10, 1, 0},
    /* 7 */ {11, 1, 0},
    /* 8 */ {3, 0, 0},
    /* 9 */ {10, 0, 0},
    /* 10 */ {11, 0, 0},
    /* 11 */ {4, 0, 0},
    /* 12 */ {6, 0, 0},
    /* 13 */ {7, 0, 0},
    /* 14 */ {73, 0, 0},
    /* 15 */ {0, 0, 0},
    /* 16 */ {18, 1, 0},
    /* 17 */ {18, 0, 0},
    /* 18 */ {39, 0, 0},
    /* 19 */ {31, 1, 0},
    /* 20 */ {32, 1, 0},
    /* 21 */ {30, 1, 0},
    /* 22 */ {29, 1, 0},
    /* 23 */ {28, 1, 0},
    /* 24 */ {27, 1, 0},
    /* 25 */ {25, 1, 0},
    /* 26 */ {24, 1, 0},
    /* 27 */ {22, 1, 0},
    /* 28 */ {23, 1, 0},
    /* 29 */ {23, 0, 0},
    /* 30 */ {22, 0, 0},
    /* 31 */ {24, 0, 0},
    /* 32 */ {25, 0, 0},
    /* 33 */ {27, 0, 0},
    /* 34 */ {28, 0, 0},
    /* 35 */ {29, 0, 0},
    /* 36 */ {30, 0, 0},
    /* 37 */ {31, 0, 0},
    /* 38 */ {32, 0, 0},
    /* 39 */ {0, 0, 0},
    /* 40 */ {51, 1, 0},
    /* 41 */ {52, 1, 0},
    /* 42 */ {62, 1, 0},
    /* 43 */ {46, 1, 0},
    /* 44 */ {61, 1, 0},
    /* 45 */ {41, 1, 0},
    /* 46 */ {42, 1, 0},
    /* 47 */ {43, 1, 0},
    /* 48 */ {45, 1, 0},
    /* 49 */ {64, 1, 0},
    /* 50 */ {63, 1, 0},
    /* 51 */ {60, 1, 0},
    /* 52 */ {59, 1, 0},
    /* 53 */ {51, 0, 0},
    /* 54 */ {52, 0, 0},
    /* 55 */ {62, 0, 0},
    /* 56 */ {61, 0, 0},
    /* 57 */ {64, 0, 0},
    /* 58 */ {63, 0, 0},
    /* 59 */ {60, 0, 0},
    /* 60 */ {59, 0, 0},
    /* 61 */ {67, 1, 475},
    /* 62 */ {66, 1, 475},
};

// clang-format on

class BuiltInStationData : public ::testing::Test {
protected:
    // Each test gets a freshly built station in its own SimState, so no test sees changes from
    // another.
    void SetUp() override { BuildBuiltinStation(state); }
    SimState state;
};

// What lies beyond an end: a section, a switch, a line or nothing, exactly one of the three links set.
void ExpectEnd(TrackElement end, int section, int sw, int line) {
    // Each link must equal the expected index when the end is of that kind, and 0 otherwise. So a
    // NoElement end expects all three links to be zero, and a link stored in the wrong field fails
    // two checks. Example: section 1's End0 is SectionAt(2), which expects NextSection[0] = 2,
    // NextSwitch[0] = 0 and Line[0] = 0.
    EXPECT_EQ(section, end.Kind == TrackElementKind::Section ? end.Index : 0);
    EXPECT_EQ(sw, end.Kind == TrackElementKind::Switch ? end.Index : 0);
    EXPECT_EQ(line, end.Kind == TrackElementKind::Line ? end.Index : 0);
}

} // namespace

// Every built track section is held against its row, for both direction ends.
TEST_F(BuiltInStationData, TrackSections) {
    // The count is asserted first, so a missing or extra record stops the test before Sections[k -
    // 1] is read out of range.
    ASSERT_EQ(state.TrackSections.count(), int(std::size(Sections)));
    // Records start at 1, so record k is held against row k - 1.
    for (int k = 1; k <= state.TrackSections.count(); ++k) {
        // Failures inside the loop are reported with the record number k.
        SCOPED_TRACE(k);
        const TrackSectionRow& row = Sections[k - 1];
        const TTrackSection& s = state.TrackSections[k];
        EXPECT_EQ(s.Length, row.Length);
        // The table's names are UTF-8 narrow literals, so they are converted before being compared
        // with the stored QString.
        EXPECT_EQ(s.Name, QString::fromUtf8(row.Name));
        // Direction 0's end. Example: row 73 expects LineAt(1) in direction 1, so Line[1] = 1 with
        // no section or switch on that side.
        ExpectEnd(row.End0, s.NextSection[0], s.NextSwitch[0], s.Line[0]);
        ExpectEnd(row.End1, s.NextSection[1], s.NextSwitch[1], s.Line[1]);
        // The boundary flags are checked per end, in the same order as the ends.
        EXPECT_EQ(s.Boundary[0], row.Boundary[0]);
        EXPECT_EQ(s.Boundary[1], row.Boundary[1]);
        // Rows 15, 16, 17, 19, 20 and 21, among others, expect no signal.
        EXPECT_EQ(s.HasSignal, row.HasSignal);
    }
}

// Every built switch is held against its row: its facing direction, its three links, branch
// lengths, boundary flags, signal and coupling.
TEST_F(BuiltInStationData, Switches) {
    // The count must match before Switches[k - 1] is read.
    ASSERT_EQ(state.Switches.count(), int(std::size(Switches)));
    for (int k = 1; k <= state.Switches.count(); ++k) {
        SCOPED_TRACE(k);
        const SwitchRow& row = Switches[k - 1];
        const TSwitch& w = state.Switches[k];
        EXPECT_EQ(w.FacingDirection, row.FacingDirection);
        // A switch has no line link, so the line is always expected to be 0. Switches 27 and 132
        // expect a NoElement tip.
        ExpectEnd(row.Tip, w.TipSection, w.TipSwitch, 0);
        ExpectEnd(row.Branch0, w.BranchSection[0], w.BranchSwitch[0], 0);
        ExpectEnd(row.Branch1, w.BranchSection[1], w.BranchSwitch[1], 0);
        // Branch lengths differ from row to row. For example, row 105 expects 100 and 55.
        EXPECT_EQ(w.BranchLength[0], row.BranchLength[0]);
        EXPECT_EQ(w.BranchLength[1], row.BranchLength[1]);
        // The row's Boundary triple is in the order tip, branch 0, branch 1.
        EXPECT_EQ(w.TipBoundary, row.Boundary[0]);
        EXPECT_EQ(w.BranchBoundary[0], row.Boundary[1]);
        EXPECT_EQ(w.BranchBoundary[1], row.Boundary[2]);
        EXPECT_EQ(w.HasSignal, row.HasSignal);
        // Switches 112 and 114 expect each other as their coupled switch, and so do 113 and 115,
        // all with CoupledInverted set.
        EXPECT_EQ(w.CoupledSwitch, row.CoupledSwitch);
        // Rows 131 and 132 expect CoupledInverted 1 with CoupledSwitch 0.
        EXPECT_EQ(w.CoupledInverted, row.CoupledInverted);
    }
}

// Each route's switch pairs are checked in order, and every slot past the route's length must be
// empty.
TEST_F(BuiltInStationData, RoutesAndTheirSwitches) {
    // Routes is a vector because its rows differ in length, so its size comes from size().
    ASSERT_EQ(state.Routes.count(), int(Routes.size()));
    for (int k = 1; k <= state.Routes.count(); ++k) {
        SCOPED_TRACE(k);
        const RouteRow& row = Routes[std::size_t(k - 1)];
        const TRoute& r = state.Routes[k];
        // The test stops on a wrong pair count, since the slot checks below depend on it.
        ASSERT_EQ(r.PairCount, int(row.size()));
        // Every slot from 1 up to the end of Pairs is checked. Slot 0 is left out.
        for (std::size_t p = 1; p < r.Pairs.size(); ++p) {
            // Pair slots start at 1, so slot p is in use while p ≤ row.size(), and it maps to
            // row[p - 1].
            const bool used = p <= row.size();
            EXPECT_EQ(r.Pairs[p].Switch, used ? row[p - 1].Switch : 0) << p;
            // Positions are stored one higher than the table. Example: route 2's {1, 0}, {2, 0}
            // expects Pairs[1] = {1, 1}, Pairs[2] = {2, 1} and zero in every later slot.
            EXPECT_EQ(r.Pairs[p].Position, used ? row[p - 1].Position + 1 : 0) << p;
        }
    }
}

// Every signal-box signal is held against its row, field by field.
TEST_F(BuiltInStationData, SignalBoxSignals) {
    const RecordArray<TSignal>& built = state.Signals;
    ASSERT_EQ(built.count(), int(std::size(Signals)));
    for (int k = 1; k <= built.count(); ++k) {
        SCOPED_TRACE(k);
        const SignalRow& row = Signals[k - 1];
        const TSignal& s = built[k];
        // Signal names are UTF-16 literals, so they are converted with fromUtf16.
        EXPECT_EQ(s.Name, QString::fromUtf16(row.Name));
        EXPECT_EQ(s.X, row.X);
        EXPECT_EQ(s.Y, row.Y);
        // Orientation, the lamps, the stripe and the kind are compared through CodeValue against
        // the row's plain integers.
        EXPECT_EQ(CodeValue(s.Orientation), row.Orientation);
        EXPECT_EQ(CodeValue(s.YellowLamp), row.YellowLamp);
        EXPECT_EQ(CodeValue(s.GreenLamp), row.GreenLamp);
        EXPECT_EQ(CodeValue(s.RedLamp), row.RedLamp);
        EXPECT_EQ(CodeValue(s.WhiteLamp), row.WhiteLamp);
        EXPECT_EQ(CodeValue(s.GreenStripe), row.GreenStripe);
        EXPECT_EQ(CodeValue(s.Kind), row.Kind);
        // Rows 18, 19, 20 and 34 expect section 0 with switches 131, 132, 25 and 72 instead. Row
        // 33 expects both to be 0.
        EXPECT_EQ(s.Section, row.Section);
        EXPECT_EQ(s.Switch, row.Switch);
        EXPECT_EQ(s.Direction, row.Direction);
        // Where non-zero, a stop distance can equal the length of the signal's section. Row 2
        // expects 231, the length of section 72, and row 16 expects 363, the length of section 38.
        EXPECT_EQ(s.StopDistance, row.StopDistance);
        // Rows 1 and 17 expect a panel lamp equal to their stop distance, 144 and 106.
        EXPECT_EQ(s.PanelLamp, row.PanelLamp);
    }
}

// Each dispatcher lamp's section, direction and stop distance is held against Lamps, after the
// count matches.
TEST_F(BuiltInStationData, DispatcherSignalLamps) {
    const RecordArray<TPanelSignalLamp>& lamps = state.PanelSignalLamps;
    ASSERT_EQ(lamps.count(), int(std::size(Lamps)));
    for (int k = 1; k <= lamps.count(); ++k) {
        SCOPED_TRACE(k);
        const LampRow& row = Lamps[k - 1];
        EXPECT_EQ(lamps[k].Section, row.Section);
        EXPECT_EQ(lamps[k].Direction, row.Direction);
        EXPECT_EQ(lamps[k].StopDistance, row.StopDistance);
    }
}
