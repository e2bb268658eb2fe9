#ifndef NET_NETLOG_H
#define NET_NETLOG_H

// The socket runtime's own diagnostics. They are kept at their places in the code for
// whoever needs to trace the runtime, and write nothing in the shipped client.
struct NetLog {
    static void write(const char* message, const char* file, int level)
    {
        (void)message;
        (void)file;
        (void)level;
    }
};

#endif
