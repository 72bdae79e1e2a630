#pragma once

// One scheduled customer of a level, edited inside the level balancing.
class CustomerParameters {};
