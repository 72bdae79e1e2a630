#pragma once

namespace engine {

// For a writer that batches what many saves of one frame change (a list that each save extends, written
// once rather than whole at each save): whether the stored-settings stores now hold their flushes for a
// frame's end (SettingsStore::FrameFlushes), and one function run right before those flushes are done.
bool FrameFlushesHeld();
// Runs `hook` once, at the start of the next SettingsStore::FlushWaiting (a frame's end, a pause or a
// quit), then drops it; nullptr drops it now. One hook at a time: a second replaces the first.
void BeforeFrameFlush(void (*hook)());

}  // namespace engine
