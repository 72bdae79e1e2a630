#pragma once

// One clip played on a character for a set level time; copied on assignment.
struct TimedAnimation {};
