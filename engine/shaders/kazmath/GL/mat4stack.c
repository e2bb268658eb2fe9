/*
 * Stores matrices by value in a growing array, with top at the last one or null when empty;
 * initialize must come before the first push, and release frees the storage.
 */
#include <stdlib.h>
#include <string.h>
#include "kazmath/GL/mat4stack.h"

#define INITIAL_SIZE 30
#define INCREMENT 50

void km_mat4_stack_initialize(km_mat4_stack* stack)
{
    stack->stack = (kmMat4*)malloc(sizeof(kmMat4) * INITIAL_SIZE);
    /* After a failed malloc, capacity 0 makes the first push try again, since realloc of null
       allocates afresh. */
    stack->capacity = stack->stack ? INITIAL_SIZE : 0;
    stack->top = 0;
    stack->item_count = 0;
}

void km_mat4_stack_push(km_mat4_stack* stack, const kmMat4* item)
{
    if (stack->item_count >= stack->capacity)
    {
        kmMat4* grown =
            (kmMat4*)realloc(stack->stack, sizeof(kmMat4) * (stack->capacity + INCREMENT));
        if (!grown)
        {
            /* Out of memory: keep the stack as it was rather than writing past its end. */
            return;
        }
        stack->stack = grown;
        stack->capacity += INCREMENT;
    }
    /* Worked out after growth, because realloc may have moved the storage. */
    stack->top = &stack->stack[stack->item_count];
    kmMat4Assign(stack->top, item);
    stack->item_count++;
}

void km_mat4_stack_pop(km_mat4_stack* stack, kmMat4* pOut)
{
    if (stack->item_count == 0)
    {
        return;
    }
    if (pOut)
    {
        kmMat4Assign(pOut, stack->top);
    }
    stack->item_count--;
    stack->top = stack->item_count > 0 ? &stack->stack[stack->item_count - 1] : 0;
}

void km_mat4_stack_release(km_mat4_stack* stack)
{
    free(stack->stack);
    stack->top = 0;
    stack->stack = 0;
    stack->item_count = 0;
    stack->capacity = 0;
}
