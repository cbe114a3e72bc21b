/*
 * Maps a display type to the two figures drop-frame counting needs: whole frames per second and
 * numbers skipped per minute.
 */
#include "platform/oxumediatypes/time_display.h"

namespace oxumediatypes {

int TimeDisplay::TimecodeFramesPerSecond() const {
    switch (type_) {
        case kTimeDisplay_24Timecode:
        case kTimeDisplay_23976Timecode:
            return 24;
        case kTimeDisplay_25Timecode:
            return 25;
        case kTimeDisplay_50Timecode:
            return 50;
        case kTimeDisplay_5994DropTimecode:
        case kTimeDisplay_5994NonDropTimecode:
        case kTimeDisplay_60Timecode:
            return 60;
        default:
            return 30;
    }
}

int TimeDisplay::DroppedFramesPerMinute() const {
    switch (type_) {
        case kTimeDisplay_2997DropTimecode:
            // Two numbers in nine of every ten minutes drop 18 of 18000, leaving 17982, which is
            // ten minutes at 29.97.
            return 2;
        case kTimeDisplay_5994DropTimecode:
            return 4;
        default:
            return 0;
    }
}

}  // namespace oxumediatypes
