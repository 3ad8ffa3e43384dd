// Resource ids of Glimmet (shared by the .rc and the code).
#pragma once
#define kIdiGlimmet 1
#define kIdiSleeping 2
#define kIdiWatching 3
#define kIdcHand 10
#define kIdcLens 11
#define kIdcLocate 12
#define kIdbCorner 20
#define kIdbMonitor 21
