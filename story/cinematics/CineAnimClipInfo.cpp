/*
 * Passes the three clip options to the field visitor under their member names.
 */
#include "story/cinematics/CineAnimClipInfo.h"

#include "engine/FieldVisitor.h"

void CineAnimClipInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("loopCount", loopCount);
    visitor.Field("ForceClipLength", ForceClipLength);
    visitor.Field("BlendLength", BlendLength);
}
