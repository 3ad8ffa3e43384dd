// Resource ids of Framlet (shared by the .rc and the code).
#pragma once
#define kIdiFramlet 1
#define kIdiIdle 2
#define kIdiArmed 3
#define kIdiHolding 4
#define kIdcRing 10
#define kIdcCamera 11
#define kIdbBadges 20
#define kIdbPalette 21
