/*
 * Passes a track's clips, mixer group and playback settings to the field visitor, after its Asset
 * base's own fields.
 */
#include "framework/Music.h"

#include "engine/FieldVisitor.h"

namespace KTN {

void Music::Describe(engine::FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("intro", intro);
    v.Field("main", main);
    v.Field("audioMixerGroup", audioMixerGroup);
    v.Field("loop", loop);
    v.Field("volume", volume);
    v.Field("pitch", pitch);
    v.Field("panStereo", panStereo);
}

}  // namespace KTN
