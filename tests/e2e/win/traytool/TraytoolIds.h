// Resource ids of the test tray program (shared by the .rc and the code).
#pragma once
#define kIdiApp 1
#define kIdiIdle 2
#define kIdiActive 3
