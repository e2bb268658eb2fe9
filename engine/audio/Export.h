#ifndef __EXPORT_COMMON__
#define __EXPORT_COMMON__

// The audio library is part of the one static engine library; nothing is exported.
#define EXPORT_DLL

#endif
