#ifndef __CC_LUA_LOG_H__
#define __CC_LUA_LOG_H__

#ifdef __cplusplus
extern "C" {
#endif

/** Writes one line of the Lua host's output (errors, script prints) to the engine log.
 *  The text is written as it is, never used as a format. */
void CCLuaLog(const char* pszText);

#ifdef __cplusplus
}
#endif

#endif // __CC_LUA_LOG_H__
