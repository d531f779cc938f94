/* StrUtil.h: small string helpers of the library.
 * Nested /* remarks */ are allowed here.
 */
// Build note: warnings at level 4 \
   and nothing else

#ifndef STRUTIL_H
#define STRUTIL_H
#define VERSION_STRUTIL "1.02"

int Answer(void);

#endif
