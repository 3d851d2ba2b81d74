#!/usr/bin/env python3
"""Writes the console's drawings, src/console/artwork/*.svg: one SVG per picture role.

Every drawing uses only the 16 colours of the classic palette on a transparent ground. A lamp's active
form is drawn in colour and its idle form is the very same drawing with every colour slot mapped to grey,
so the two always match in shape and differ only, and clearly, in colour.
Run it after changing a drawing; the build compiles the SVG files into the program's resources.
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "src" / "console" / "artwork"

# The classic 16-colour palette.
BLACK, MAROON, GREEN, OLIVE = "#000000", "#800000", "#008000", "#808000"
NAVY, PURPLE, TEAL, SILVER = "#000080", "#800080", "#008080", "#C0C0C0"
GREY, RED, LIME, YELLOW = "#808080", "#FF0000", "#00FF00", "#FFFF00"
BLUE, FUCHSIA, AQUA, WHITE = "#0000FF", "#FF00FF", "#00FFFF", "#FFFFFF"

# Colour slots of the drawings, in colour and in grey.
ACTIVE = dict(ink=BLACK, face=WHITE, hair=BLACK, shirt=AQUA, collar=BLUE, dark=NAVY, red=RED, maroon=MAROON,
              green=GREEN, lime=LIME, yellow=YELLOW, aqua=AQUA, light=WHITE, metal=SILVER, teal=TEAL)
IDLE = dict(ink=GREY, face=WHITE, hair=GREY, shirt=SILVER, collar=GREY, dark=GREY, red=GREY, maroon=GREY,
            green=GREY, lime=SILVER, yellow=SILVER, aqua=SILVER, light=WHITE, metal=SILVER, teal=GREY)


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def head(c, x=0, y=0, scale=1.0, mirror=False):
    """A head and shoulders in profile facing right (or left when mirrored), 32 x 32 at scale 1.

    The lower middle is a light shirt front: the console writes the student's number there.
    """
    flip = " translate(32,0) scale(-1,1)" if mirror else ""
    return f'''<g transform="translate({x},{y}) scale({scale}){flip}" stroke-linejoin="round">
  <path d="M4 31.5 C4 24 9 20.5 16 20.5 C23 20.5 28 24 28 31.5 Z" fill="{c['shirt']}" stroke="{c['ink']}"/>
  <rect x="13.5" y="14.5" width="5" height="6" fill="{c['face']}" stroke="{c['ink']}"/>
  <path d="M10.5 20.8 L13.5 18.5 L16 21.5 L18.5 18.5 L21.5 20.8 L16 23.5 Z" fill="{c['collar']}" stroke="{c['ink']}"/>
  <g transform="translate(0,-2.5)">
    <ellipse cx="16" cy="11.5" rx="8" ry="8.5" fill="{c['face']}" stroke="{c['ink']}"/>
    <path d="M23.5 9.5 L26.5 13.5 L23.5 14.5" fill="{c['face']}" stroke="{c['ink']}"/>
    <path d="M8 12 C7 4.5 12 2.5 16.5 2.8 C21 3 24 5.5 24.2 8.5 C20.5 8.2 17.5 7.5 15.5 9.5 C13.5 11.5 12.5 14.5 11.5 17.5 C9.5 16.5 8.2 14.5 8 12 Z" fill="{c['hair']}" stroke="{c['ink']}"/>
    <circle cx="20.3" cy="10.5" r="1.2" fill="{c['ink']}"/>
    <ellipse cx="14.2" cy="13" rx="1.5" ry="2.2" fill="{c['face']}" stroke="{c['ink']}" stroke-width="0.8"/>
    <path d="M20.5 16.6 L23 16.3" stroke="{c['maroon']}" stroke-width="1.2" stroke-linecap="round"/>
  </g>
</g>
'''


def bracket(c, x, top, bottom, reach):
    """A square bracket opening to the right, from top to bottom at x, with arms of the given reach."""
    return (f'<path d="M{x + reach} {top} H{x} V{bottom} H{x + reach}" fill="none" stroke="{c["dark"]}" '
            f'stroke-width="3" stroke-linecap="square"/>\n')


def group_bar(c):
    body = bracket(c, 3, 4, 101, 7)
    for y in (0, 29, 58):
        body += head(c, 8, y, 0.75)
    return svg(32, 105, body)


def group_all(c):
    body = bracket(c, 3, 10, 135, 6)
    body += bracket(c, 11, 4, 68, 6)
    body += bracket(c, 11, 77, 141, 6)
    for y in (1, 23, 45, 74, 96, 118):
        body += head(c, 17, y, 0.72)
    return svg(50, 145, body)


def tape(c):
    return svg(32, 32, f'''<g stroke="{c['ink']}" stroke-linejoin="round">
  <rect x="2.5" y="12.5" width="27" height="17" rx="2" fill="{c['dark']}"/>
  <rect x="5.5" y="15.5" width="21" height="8" rx="1" fill="{c['light']}"/>
  <rect x="10.5" y="17" width="11" height="5" fill="{c['metal']}"/>
  <circle cx="10.5" cy="19.5" r="2.6" fill="{c['light']}"/>
  <circle cx="21.5" cy="19.5" r="2.6" fill="{c['light']}"/>
  <path d="M8.5 29.5 L10 25.5 H22 L23.5 29.5" fill="{c['red']}"/>
</g>
<circle cx="10.5" cy="19.5" r="1" fill="{c['ink']}"/>
<circle cx="21.5" cy="19.5" r="1" fill="{c['ink']}"/>
''')


def pc(c):
    return svg(32, 32, f'''<g stroke="{c['ink']}" stroke-linejoin="round">
  <rect x="1.5" y="4.5" width="20" height="15" rx="1" fill="{c['metal']}"/>
  <rect x="3.5" y="6.5" width="16" height="11" fill="{c['dark']}"/>
  <path d="M9.5 19.5 H13.5 L14.5 22.5 H8.5 Z" fill="{c['metal']}"/>
  <rect x="2.5" y="23.5" width="18" height="5" fill="{c['metal']}"/>
  <rect x="23.5" y="8.5" width="7" height="20" rx="1" fill="{c['metal']}"/>
  <circle cx="27" cy="13" r="2" fill="{c['ink']}"/>
  <circle cx="27" cy="22" r="3" fill="{c['red']}"/>
</g>
<path d="M5 8 H12 M5 10 H16 M5 12 H10" stroke="{c['aqua']}" stroke-width="1"/>
<path d="M4 25.5 H19 M4 27 H19" stroke="{c['ink']}" stroke-width="0.6" stroke-dasharray="1 1"/>
''')


def cd(c):
    return svg(32, 32, f'''<circle cx="13" cy="17" r="11.5" fill="{c['metal']}" stroke="{c['ink']}"/>
<path d="M13 5.5 A11.5 11.5 0 0 1 24.5 17 H17 A4 4 0 0 0 13 13 Z" fill="{c['aqua']}"/>
<path d="M13 28.5 A11.5 11.5 0 0 1 1.5 17 H9 A4 4 0 0 0 13 21 Z" fill="{c['yellow']}"/>
<circle cx="13" cy="17" r="4" fill="{c['light']}" stroke="{c['ink']}"/>
<circle cx="13" cy="17" r="1.5" fill="{c['ink']}"/>
<g fill="{c['red']}" stroke="{c['ink']}" stroke-width="0.8">
  <ellipse cx="25" cy="12" rx="2.6" ry="2" transform="rotate(-20 25 12)"/>
  <path d="M27.1 11.3 V2.5 L30.5 4.5 V6.5 L28 5.2 V11.3 Z"/>
</g>
''')


def tv(c):
    return svg(32, 32, f'''<path d="M11 2 L16 7 L21 2" fill="none" stroke="{c['ink']}" stroke-width="1.2"/>
<g stroke="{c['ink']}" stroke-linejoin="round">
  <rect x="1.5" y="7.5" width="29" height="20" rx="2" fill="{c['maroon']}"/>
  <rect x="4.5" y="10.5" width="18" height="14" rx="2" fill="{c['dark']}"/>
  <circle cx="26.5" cy="13.5" r="1.8" fill="{c['yellow']}"/>
  <circle cx="26.5" cy="19.5" r="1.8" fill="{c['yellow']}"/>
  <path d="M5.5 27.5 V30 M26.5 27.5 V30" fill="none"/>
</g>
<path d="M6.5 13 Q10 12 12 12.5" stroke="{c['aqua']}" stroke-width="1.2" fill="none"/>
<path d="M7 19 L11 16 L14 19 L17 15 L21 21 H7 Z" fill="{c['green']}"/>
''')


def rec_lamp(c):
    return svg(32, 32, f'''<circle cx="16" cy="16" r="11.5" fill="{c['red']}" stroke="{c['ink']}"/>
<circle cx="12.5" cy="12.5" r="3.5" fill="{c['light']}" fill-opacity="0.7"/>
''')


def play_lamp(c):
    return svg(32, 32, f'''<path d="M7.5 4.5 L27.5 16 L7.5 27.5 Z" fill="{c['lime']}" stroke="{c['ink']}" stroke-linejoin="round"/>
<path d="M10 9 L18 13.5" stroke="{c['light']}" stroke-width="1.5" stroke-linecap="round"/>
''')


def pair(c):
    return svg(32, 32, head(c, -3, 9, 0.7) + head(c, 14, 9, 0.7, mirror=True) +
               f'<path d="M11 5 H21 M11 5 L13 3 M11 5 L13 7 M21 5 L19 3 M21 5 L19 7" stroke="{c["red"]}" '
               f'stroke-width="1.4" fill="none" stroke-linecap="round"/>\n')


def mic(c):
    return svg(32, 32, f'''<g stroke="{c['ink']}" stroke-linejoin="round">
  <path d="M15.5 15.5 L20 20 L9 31 Q6.5 31.5 5.5 28.5 Z" fill="{c['red']}"/>
  <circle cx="21" cy="11" r="7.5" fill="{c['metal']}"/>
</g>
<path d="M16 8 L24 16 M18 6 L26 14 M15 11 L21 17 M21 4 L27 10" stroke="{c['ink']}" stroke-width="0.8"/>
<path d="M9 24 L12 27" stroke="{c['yellow']}" stroke-width="1.5"/>
''')


def beep(c):
    return svg(32, 32, f'''<g stroke="{c['ink']}" stroke-linejoin="round">
  <rect x="1.5" y="21.5" width="29" height="9" rx="1" fill="{c['metal']}"/>
  <path d="M6.5 6.5 H10.5 L16.5 1.5 V18.5 L10.5 13.5 H6.5 Z" fill="{c['dark']}"/>
</g>
<path d="M4 24 H28 M4 26.5 H28 M4 29 H28" stroke="{c['ink']}" stroke-width="0.7" stroke-dasharray="2 1"/>
<path d="M20 6 Q22.5 10 20 14 M23.5 3.5 Q27.5 10 23.5 16.5" fill="none" stroke="{c['red']}" stroke-width="1.6" stroke-linecap="round"/>
''')


def note(c, x, y, colour):
    return (f'<g transform="translate({x},{y})" fill="{colour}" stroke="{c["ink"]}" stroke-width="0.7">'
            f'<ellipse cx="2.5" cy="9" rx="2.5" ry="1.9"/><path d="M4.6 9 V0 L8.5 2 V4 L5.4 2.6 V9 Z"/></g>\n')


def listen(c):
    return svg(32, 32, f'''<g stroke="{c['ink']}" stroke-linejoin="round">
  <path d="M2.5 12.5 H8.5 L16.5 5.5 V26.5 L8.5 19.5 H2.5 Z" fill="{c['dark']}"/>
</g>
<path d="M19.5 12 Q21.5 16 19.5 20 M22.5 9.5 Q26 16 22.5 22.5" fill="none" stroke="{c['red']}" stroke-width="1.5" stroke-linecap="round"/>
''' + note(c, 20, 0, c['red']) + note(c, 23, 20, c['green']))


def group_icon(c):
    return svg(32, 32, head(c, -1, 0, 0.6) + head(c, 13, 0, 0.6) + head(c, 5, 11, 0.66))


def teacher(c):
    return svg(32, 32, f'''<rect x="9.5" y="1.5" width="21" height="17" fill="{c['green']}" stroke="{c['maroon']}" stroke-width="1.5"/>
<path d="M12 6 H22 M12 9 H26 M12 12 H19" stroke="{c['light']}" stroke-width="1"/>
''' + head(c, -3, 9, 0.72))


def headphones(c):
    return svg(32, 32, f'''<path d="M4.5 19 V15 A10.5 10.5 0 0 1 25.5 15 V19" fill="none" stroke="{c['ink']}" stroke-width="2.5"/>
<g stroke="{c['ink']}" stroke-linejoin="round">
  <rect x="1.5" y="16.5" width="7" height="11" rx="2.5" fill="{c['red']}"/>
  <rect x="21.5" y="16.5" width="7" height="11" rx="2.5" fill="{c['red']}"/>
</g>
''' + note(c, 11, 16, c['dark']) + note(c, 22, 1, c['green']))


def thick_arrow(colour, right, y=16, half=8, shaft=4):
    tip, base, tail = (29, 17, 3) if right else (3, 15, 29)
    return (f'<path d="M{tail} {y - shaft} H{base} V{y - half} L{tip} {y} L{base} {y + half} V{y + shaft} '
            f'H{tail} Z" fill="{colour}" stroke="{NAVY}" stroke-linejoin="round"/>\n')


def thin_arrow(colour, right, y):
    tip, tail = (30, 2) if right else (2, 30)
    head_x = tip - 5 if right else tip + 5
    return (f'<path d="M{tail} {y} H{tip} M{head_x} {y - 4} L{tip} {y} L{head_x} {y + 4}" fill="none" '
            f'stroke="{colour}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>\n')


def separator():
    return svg(10, 100, f'''<path d="M2.5 0 V100" stroke="{GREY}" stroke-width="1"/>
<path d="M3.5 0 V100" stroke="{WHITE}" stroke-width="1"/>
<path d="M6.5 0 V100" stroke="{GREY}" stroke-width="1"/>
<path d="M7.5 0 V100" stroke="{WHITE}" stroke-width="1"/>
''')


def drawings():
    yield "student-active", svg(32, 32, head(ACTIVE))
    yield "student-idle", svg(32, 32, head(IDLE))
    yield "partner-active", svg(32, 32, head(ACTIVE, mirror=True))
    yield "partner-idle", svg(32, 32, head(IDLE, mirror=True))
    for name, draw in (("group", group_bar), ("group-all", group_all)):
        yield f"{name}-on", draw(ACTIVE)
        yield f"{name}-off", draw(IDLE)
    for name, draw in (("tape", tape), ("pc", pc), ("cd", cd), ("tv", tv)):
        yield f"{name}-active", draw(ACTIVE)
        yield f"{name}-idle", draw(IDLE)
    for name, draw in (("rec-lamp", rec_lamp), ("play-lamp", play_lamp), ("pair", pair), ("mic", mic),
                       ("beep", beep), ("listen", listen)):
        yield f"{name}-on", draw(ACTIVE)
        yield f"{name}-off", draw(IDLE)
    yield "group", group_icon(ACTIVE)
    yield "teacher", teacher(ACTIVE)
    yield "headphones", headphones(ACTIVE)
    yield "arrow-left", svg(32, 32, thick_arrow(BLUE, right=False))
    yield "arrow-right", svg(32, 32, thick_arrow(BLUE, right=True))
    yield "speak-listen", svg(32, 32, thick_arrow(RED, False, 9, 6, 3) + thick_arrow(BLUE, True, 23, 6, 3))
    yield "pair-link", svg(32, 32, thin_arrow(BLUE, False, 10) + thin_arrow(BLUE, True, 22))
    yield "separator", separator()


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, text in drawings():
        (OUT / f"{name}.svg").write_text(text)


if __name__ == "__main__":
    main()
