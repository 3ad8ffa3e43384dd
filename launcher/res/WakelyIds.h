// Resource ids of Wakely (shared by the .rc and the code).
#pragma once
#define kIdiWakely 1
#define kIdbSplash 101
#define kIdbClouds 102
#define kIdbTools 103
