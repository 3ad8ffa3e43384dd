// Resource ids of Scrivelle (shared by the .rc and the code).
#pragma once
#define kIdiScrivelle 1
#define kIdiIdle 2
#define kIdiDrawing 3
#define kIdcPencil 10
