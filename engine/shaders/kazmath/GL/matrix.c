/*
 * Emulates the fixed-function matrix stacks with three static stacks and a pointer to the one that
 * kmGLMatrixMode selected. Load, multiply, push and pop act on that current stack, while
 * kmGLGetMatrix reads any stack by mode without selecting it. The stacks are built on first use,
 * and again on the first use after kmGLFreeAll. Nothing here is synchronized.
 */
#include <stdio.h>
#include "kazmath/GL/matrix.h"
#include "kazmath/GL/mat4stack.h"

static km_mat4_stack modelview_matrix_stack;
static km_mat4_stack projection_matrix_stack;
static km_mat4_stack texture_matrix_stack;
static km_mat4_stack* current_stack = 0;
static unsigned char initialized = 0;

/* Each stack starts holding one identity matrix, as GL's did. */
static void lazyInitialize(void)
{
    kmMat4 identity;
    if (initialized)
    {
        return;
    }
    kmMat4Identity(&identity);
    km_mat4_stack_initialize(&modelview_matrix_stack);
    km_mat4_stack_initialize(&projection_matrix_stack);
    km_mat4_stack_initialize(&texture_matrix_stack);
    /* The bottom matrix has to exist, because loading and multiplying write straight through
       current_stack->top, which is null on an empty stack. */
    km_mat4_stack_push(&modelview_matrix_stack, &identity);
    km_mat4_stack_push(&projection_matrix_stack, &identity);
    km_mat4_stack_push(&texture_matrix_stack, &identity);
    current_stack = &modelview_matrix_stack;
    initialized = 1;
}

static km_mat4_stack* stackForMode(kmGLEnum mode)
{
    switch (mode)
    {
    case KM_GL_MODELVIEW:
        return &modelview_matrix_stack;
    case KM_GL_PROJECTION:
        return &projection_matrix_stack;
    case KM_GL_TEXTURE:
        return &texture_matrix_stack;
    default:
        return 0;
    }
}

void kmGLMatrixMode(kmGLEnum mode)
{
    km_mat4_stack* stack;
    lazyInitialize();
    stack = stackForMode(mode);
    /* An unknown mode leaves the previously selected stack current. */
    if (!stack)
    {
        fprintf(stderr, "kmGLMatrixMode: invalid matrix mode 0x%x\n", mode);
        return;
    }
    current_stack = stack;
}

void kmGLPushMatrix(void)
{
    /* A copy is pushed because growing the stack may free the storage that top points into before
       the matrix is read. */
    kmMat4 top;
    lazyInitialize();
    kmMat4Assign(&top, current_stack->top);
    km_mat4_stack_push(current_stack, &top);
}

/* The bottom matrix stays: popping an unbalanced stack would leave nothing to draw with. */
void kmGLPopMatrix(void)
{
    lazyInitialize();
    if (current_stack->item_count <= 1)
    {
        fprintf(stderr, "kmGLPopMatrix: stack underflow ignored\n");
        return;
    }
    km_mat4_stack_pop(current_stack, 0);
}

void kmGLLoadIdentity(void)
{
    lazyInitialize();
    kmMat4Identity(current_stack->top);
}

void kmGLLoadMatrix(const kmMat4* pIn)
{
    lazyInitialize();
    kmMat4Assign(current_stack->top, pIn);
}

void kmGLMultMatrix(const kmMat4* pIn)
{
    lazyInitialize();
    /* The new matrix goes on the right, so the latest transform reaches a vertex first: after
       translating by 10 and then scaling by 2, x = 3 becomes 3 * 2 + 10 = 16. */
    kmMat4Multiply(current_stack->top, current_stack->top, pIn);
}

void kmGLTranslatef(float x, float y, float z)
{
    kmMat4 translation;
    kmMat4Translation(&translation, x, y, z);
    kmGLMultMatrix(&translation);
}

/* angle in degrees. */
void kmGLRotatef(float angle, float x, float y, float z)
{
    kmVec3 axis;
    kmMat4 rotation;
    kmVec3Fill(&axis, x, y, z);
    kmMat4RotationAxisAngle(&rotation, &axis, kmDegreesToRadians(angle));
    kmGLMultMatrix(&rotation);
}

void kmGLScalef(float x, float y, float z)
{
    kmMat4 scaling;
    kmMat4Scaling(&scaling, x, y, z);
    kmGLMultMatrix(&scaling);
}

void kmGLGetMatrix(kmGLEnum mode, kmMat4* pOut)
{
    km_mat4_stack* stack;
    lazyInitialize();
    stack = stackForMode(mode);
    if (!stack)
    {
        fprintf(stderr, "kmGLGetMatrix: invalid matrix mode 0x%x\n", mode);
        /* Gives the caller a usable matrix instead of leaving pOut unset. */
        kmMat4Identity(pOut);
        return;
    }
    kmMat4Assign(pOut, stack->top);
}

void kmGLFreeAll(void)
{
    if (!initialized)
    {
        return;
    }
    km_mat4_stack_release(&modelview_matrix_stack);
    km_mat4_stack_release(&projection_matrix_stack);
    km_mat4_stack_release(&texture_matrix_stack);
    current_stack = 0;
    initialized = 0;
}
