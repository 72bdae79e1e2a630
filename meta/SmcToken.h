#pragma once

// The record of one likes update.
class SmcToken {};
