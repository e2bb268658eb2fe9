#ifndef KAZMATH_GL_MAT4STACK_H
#define KAZMATH_GL_MAT4STACK_H

#include "kazmath/mat4.h"

typedef struct km_mat4_stack
{
    int capacity;   /* matrices the storage can hold */
    int item_count; /* matrices on the stack */
    kmMat4* top;    /* the top of the stack, or null when empty */
    kmMat4* stack;  /* the storage */
} km_mat4_stack;

#ifdef __cplusplus
extern "C" {
#endif

void km_mat4_stack_initialize(km_mat4_stack* stack);
void km_mat4_stack_push(km_mat4_stack* stack, const kmMat4* item);
void km_mat4_stack_pop(km_mat4_stack* stack, kmMat4* pOut);
void km_mat4_stack_release(km_mat4_stack* stack);

#ifdef __cplusplus
}
#endif

#endif
