// Resource ids of Tonalo (shared by the .rc and the code).
#pragma once
#define kIdiTonalo 1
#define kIdiFrameFirst 2
#define kIdiFrameSecond 3
