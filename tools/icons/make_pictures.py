#!/usr/bin/env python3
"""Draws the program's small pictures (toolbar icons, canton icon, start picture, the dialog
skins 2 to 6) and writes them into data/Fisk_Bmps15. Plain Python, no image library: ICO files
with 32-bit images, GIF files with their LZW stream, 24-bit BMP files. Run it again after
changing a drawing."""
import os
import struct
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'Fisk_Bmps15')

FONT = {  # 5 x 7 glyphs
    '0': ['01110', '10001', '10011', '10101', '11001', '10001', '01110'],
    '1': ['00100', '01100', '00100', '00100', '00100', '00100', '01110'],
    '2': ['01110', '10001', '00001', '00010', '00100', '01000', '11111'],
    '3': ['11110', '00001', '00001', '01110', '00001', '00001', '11110'],
    '4': ['00010', '00110', '01010', '10010', '11111', '00010', '00010'],
    '5': ['11111', '10000', '11110', '00001', '00001', '10001', '01110'],
    'F': ['11111', '10000', '10000', '11110', '10000', '10000', '10000'],
    'I': ['01110', '00100', '00100', '00100', '00100', '00100', '01110'],
    'S': ['01111', '10000', '10000', '01110', '00001', '00001', '11110'],
    'K': ['10001', '10010', '10100', '11000', '10100', '10010', '10001'],
    'A': ['01110', '10001', '10001', '11111', '10001', '10001', '10001'],
    'R': ['11110', '10001', '10001', '11110', '10100', '10010', '10001'],
    'O': ['01110', '10001', '10001', '10001', '10001', '10001', '01110'],
    '?': ['01110', '10001', '00001', '00110', '00100', '00000', '00100'],
    'B': ['11110', '10001', '10001', '11110', '10001', '10001', '11110'],
    'E': ['11111', '10000', '10000', '11110', '10000', '10000', '11111'],
    'G': ['01110', '10001', '10000', '10111', '10001', '10001', '01111'],
    'L': ['10000', '10000', '10000', '10000', '10000', '10000', '11111'],
    'N': ['10001', '11001', '10101', '10011', '10001', '10001', '10001'],
    'T': ['11111', '00100', '00100', '00100', '00100', '00100', '00100'],
    'X': ['10001', '10001', '01010', '00100', '01010', '10001', '10001'],
    'P': ['11110', '10001', '10001', '11110', '10000', '10000', '10000'],
    'C': ['01110', '10001', '10000', '10000', '10000', '10001', '01110'],
    'D': ['11110', '10001', '10001', '10001', '10001', '10001', '11110'],
    ' ': ['00000'] * 7,
}


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [[fill for _ in range(w)] for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def disc(self, cx, cy, r, c, inner=-1.0):
        for y in range(self.h):
            for x in range(self.w):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if inner < d <= r:
                    self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.rect(x - width // 2, y - width // 2, x + (width - 1) // 2, y + (width - 1) // 2, c)

    def poly(self, points, c):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        for y in range(min(ys), max(ys) + 1):
            for x in range(min(xs), max(xs) + 1):
                inside = False
                j = len(points) - 1
                for i in range(len(points)):
                    (xi, yi), (xj, yj) = points[i], points[j]
                    if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                        inside = not inside
                    j = i
                if inside:
                    self.set(x, y, c)

    def text(self, x, y, s, c, scale=1):
        for ch in s:
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == '1':
                        self.rect(x + col * scale, y + row * scale, x + col * scale + scale - 1, y + row * scale + scale - 1, c)
            x += 6 * scale


BLACK = (40, 40, 40, 255)
WHITE = (255, 255, 255, 255)
GREY = (150, 150, 150, 255)
LIGHT = (215, 215, 215, 255)
BLUE = (30, 80, 170, 255)
NAVY = (0, 0, 128, 255)
GREEN = (30, 150, 60, 255)
RED = (200, 30, 30, 255)
YELLOW = (240, 200, 40, 255)
BROWN = (150, 90, 40, 255)
SKIN = (235, 190, 150, 255)


def page(c, x0=8, y0=3, x1=23, y1=28):
    c.rect(x0, y0, x1, y1, WHITE)
    c.frame(x0, y0, x1, y1, BLACK)


def table_row(c):
    c.rect(4, 11, 27, 19, WHITE)
    c.frame(4, 11, 27, 19, BLACK)
    c.line(12, 11, 12, 19, GREY)
    c.line(20, 11, 20, 19, GREY)


def arrow(c, right):
    pts = [(4, 16), (15, 6), (15, 12), (27, 12), (27, 20), (15, 20), (15, 26)]
    if right:
        pts = [(31 - x, y) for x, y in pts]
    c.poly(pts, GREEN)


def tool(i):
    c = Canvas(32, 32)
    if i == 0:
        c.disc(16, 17, 12, RED, 8.5)
        c.rect(14, 2, 17, 16, WHITE)
        c.rect(15, 3, 16, 15, RED)
    elif i == 1:
        c.rect(9, 3, 22, 12, WHITE)
        c.frame(9, 3, 22, 12, BLACK)
        c.rect(3, 12, 28, 23, GREY)
        c.frame(3, 12, 28, 23, BLACK)
        c.rect(9, 20, 22, 29, WHITE)
        c.frame(9, 20, 22, 29, BLACK)
        c.rect(23, 15, 25, 16, GREEN)
    elif i == 2:
        c.rect(4, 4, 27, 27, BLUE)
        c.rect(9, 4, 22, 12, WHITE)
        c.rect(18, 6, 20, 10, BLUE)
        c.rect(8, 17, 23, 27, LIGHT)
    elif i == 3:
        c.rect(6, 2, 25, 29, GREY)
        c.frame(6, 2, 25, 29, BLACK)
        c.rect(9, 5, 22, 10, (200, 230, 200, 255))
        for r in range(4):
            for k in range(3):
                c.rect(9 + k * 5, 13 + r * 4, 11 + k * 5, 15 + r * 4, WHITE)
    elif 4 <= i <= 7:
        page(c)
        c.text(11, 9, str(i - 3), NAVY, 2)
    elif 8 <= i <= 11:
        table_row(c)
        if i == 8:
            c.rect(7, 4, 30, 10, LIGHT)
            c.frame(7, 4, 30, 10, GREY)
        elif i == 9:
            c.poly([(16, 31), (10, 24), (22, 24)], GREEN)
        elif i == 10:
            c.line(8, 6, 24, 24, RED, 3)
            c.line(24, 6, 8, 24, RED, 3)
        else:
            c.rect(21, 21, 31, 24, GREEN)
            c.rect(24, 18, 27, 28, GREEN)
    elif i == 12:
        arrow(c, False)
    elif i == 13:
        c.poly([(3, 15), (16, 3), (29, 15)], RED)
        c.rect(7, 15, 25, 28, YELLOW)
        c.frame(7, 15, 25, 28, BLACK)
        c.rect(14, 20, 18, 28, BROWN)
    elif i == 14:
        arrow(c, True)
    elif i == 15:
        c.rect(5, 4, 26, 28, BLUE)
        c.rect(8, 4, 9, 28, NAVY)
        c.text(12, 9, '?', WHITE, 2)
    elif i == 16:
        c.disc(16, 10, 6, SKIN)
        c.poly([(5, 30), (8, 19), (24, 19), (27, 30)], BLUE)
    elif i == 17:
        c.disc(16, 16, 13, BLUE)
        c.line(3, 16, 29, 16, WHITE)
        c.line(16, 3, 16, 29, WHITE)
        c.disc(16, 16, 7, WHITE, 6.2)
        c.poly([(20, 22), (30, 22), (25, 30)], GREEN)
    elif i == 18:
        page(c)
        c.rect(15, 9, 17, 21, GREEN)
        c.rect(10, 14, 22, 16, GREEN)
    elif i == 19:
        c.poly([(3, 9), (12, 9), (14, 12), (27, 12), (27, 27), (3, 27)], YELLOW)
        c.poly([(3, 27), (8, 16), (31, 16), (27, 27)], (250, 225, 100, 255))
        c.frame(3, 12, 27, 27, BROWN)
    return c


def greyed(c):
    g = Canvas(c.w, c.h)
    for y in range(c.h):
        for x in range(c.w):
            r, gg, b, a = c.px[y][x]
            v = int(0.3 * r + 0.59 * gg + 0.11 * b)
            v = 150 + (v * 90) // 255
            g.px[y][x] = (v, v, v, a)
    return g


def write_ico(path, c):
    rows = b''
    for y in range(c.h - 1, -1, -1):
        for x in range(c.w):
            r, g, b, a = c.px[y][x]
            rows += bytes((b, g, r, a))
    mask_row = ((c.w + 31) // 32) * 4
    mask = bytes(mask_row * c.h)
    header = struct.pack('<IiiHHIIiiII', 40, c.w, c.h * 2, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0)
    image = header + rows + mask
    data = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', c.w % 256, c.h % 256, 0, 0, 1, 32, len(image), 22) + image
    with open(path, 'wb') as f:
        f.write(data)


def write_bmp(path, c):
    # 24-bit rows, bottom-up, each padded to four bytes; transparent pixels become white.
    pad = (4 - (c.w * 3) % 4) % 4
    rows = b''
    for y in range(c.h - 1, -1, -1):
        for x in range(c.w):
            r, g, b, a = c.px[y][x]
            if a == 0:
                r, g, b = 255, 255, 255
            rows += bytes((b, g, r))
        rows += bytes(pad)
    header = struct.pack('<IiiHHIIiiII', 40, c.w, c.h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    data = b'BM' + struct.pack('<IHHI', 14 + len(header) + len(rows), 0, 0, 14 + len(header)) + header + rows
    with open(path, 'wb') as f:
        f.write(data)


def write_gif(path, c):
    palette = []
    index = {}
    pixels = []
    for y in range(c.h):
        for x in range(c.w):
            r, g, b, _ = c.px[y][x]
            key = (r, g, b)
            if key not in index:
                if len(palette) == 256:
                    raise SystemExit('too many colours in ' + path)
                index[key] = len(palette)
                palette.append(key)
            pixels.append(index[key])
    while len(palette) < 256:
        palette.append((0, 0, 0))
    out = bytearray(b'GIF89a' + struct.pack('<HHBBB', c.w, c.h, 0xF7, 0, 0))
    for r, g, b in palette:
        out += bytes((r, g, b))
    out += b',' + struct.pack('<HHHHB', 0, 0, c.w, c.h, 0)
    stream = bytearray()
    acc = bits = 0

    def emit(code, width):
        nonlocal acc, bits
        acc |= code << bits
        bits += width
        while bits >= 8:
            stream.append(acc & 0xFF)
            acc >>= 8
            bits -= 8

    # LZW with the GIF rules: 8-bit root codes, clear 256, end 257, codes up to 12 bits.
    width, next_code, table = 9, 258, {}
    emit(256, width)
    prefix = pixels[0]
    for p in pixels[1:]:
        key = (prefix, p)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, width)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(256, width)
            width, next_code, table = 9, 258, {}
        prefix = p
    emit(prefix, width)
    emit(257, width)
    if bits:
        stream.append(acc & 0xFF)
    out.append(8)
    for i in range(0, len(stream), 255):
        block = stream[i:i + 255]
        out.append(len(block))
        out += block
    out += b'\x00;'
    with open(path, 'wb') as f:
        f.write(out)


def colour_swatch(rgb):
    # The letter editor's text colours: a framed square of the colour.
    c = Canvas(16, 16, (255, 255, 255, 255))
    c.rect(1, 1, 14, 14, rgb + (255,))
    c.frame(1, 1, 14, 14, (64, 64, 64, 255))
    return c


def canton_icon():
    c = Canvas(32, 32)
    shield = [(4, 3), (28, 3), (28, 17), (16, 30), (4, 17)]
    c.poly(shield, YELLOW)
    c.poly([(16, 3), (28, 3), (28, 17), (16, 30)], RED)
    c.line(4, 3, 28, 3, BLACK)
    c.text(6, 8, 'K', BLACK, 1)
    c.rect(20, 9, 22, 19, YELLOW)
    return c


def checkbox():
    c = Canvas(32, 32)
    c.rect(5, 5, 26, 26, WHITE)
    c.frame(5, 5, 26, 26, BLACK)
    c.line(9, 16, 14, 22, GREEN, 3)
    c.line(14, 22, 24, 9, GREEN, 3)
    return c


def house():
    c = Canvas(32, 32)
    c.poly([(2, 16), (16, 3), (30, 16)], BROWN)
    c.rect(6, 16, 26, 29, (230, 210, 170, 255))
    c.frame(6, 16, 26, 29, BROWN)
    c.rect(10, 19, 14, 23, BLUE)
    c.rect(18, 21, 22, 29, BROWN)
    return c


def mandatory():
    c = Canvas(16, 16)
    c.line(8, 2, 8, 14, RED, 2)
    c.line(3, 5, 13, 11, RED, 2)
    c.line(13, 5, 3, 11, RED, 2)
    return c


def sheet_button(label):
    # The wide button of a schedule that goes on to a supplementary sheet: a sheet and the word.
    c = Canvas(64, 16, LIGHT)
    c.frame(0, 0, 63, 15, GREY)
    c.line(1, 14, 62, 14, GREY)
    c.rect(3, 2, 10, 13, WHITE)
    c.frame(3, 2, 10, 13, BLACK)
    for y in (5, 8, 11):
        c.line(5, y, 8, y, BLUE)
    c.text(14, 4, label, NAVY)
    return c


def background():
    c = Canvas(64, 64, (236, 240, 246, 255))
    for k in range(0, 64, 8):
        c.line(k, 0, k, 63, (228, 233, 241, 255))
        c.line(0, k, 63, k, (228, 233, 241, 255))
    return c


def start_picture():
    w, h = 640, 400
    c = Canvas(w, h, WHITE)
    for y in range(h):
        t = y / h
        col = (int(235 - 40 * t), int(242 - 30 * t), 255, 255)
        c.rect(0, y, w - 1, y, col)
    for k, (x, y) in enumerate([(60, 120), (110, 100), (160, 130)]):
        c.rect(x, y, x + 90, y + 120, WHITE)
        c.frame(x, y, x + 90, y + 120, NAVY)
        for r in range(6):
            c.line(x + 10, y + 20 + r * 15, x + 80, y + 20 + r * 15, GREY)
        c.rect(x + 55, y + 95, x + 80, y + 105, (RED, GREEN, BLUE)[k])
    c.text(290, 130, 'FISKARO', NAVY, 7)
    c.text(360, 210, '2015', RED, 7)
    c.rect(290, 280, 600, 284, NAVY)
    return c


def copy_mark(word, turned):
    # The mark printed on copies: the word in red inside a red frame; turned by 180 degrees
    # for the inner sides of a sheet that are printed upside down.
    c = Canvas(280, 100, WHITE)
    for k in range(4):
        c.frame(k, k, 279 - k, 99 - k, RED)
    c.text((280 - (6 * len(word) - 1) * 7) // 2, 26, word, RED, 7)
    if turned:
        c.px = [list(reversed(row)) for row in reversed(c.px)]
    return c


# Skins 2 to 6: a light and a strong colour each.
SKINS = {
    2: ((226, 240, 226), (46, 125, 50)),
    3: ((246, 236, 214), (176, 104, 32)),
    4: ((232, 234, 238), (84, 96, 112)),
    5: ((238, 230, 244), (112, 72, 150)),
    6: ((222, 242, 242), (0, 121, 121)),
}


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)


def skin_background(n):
    light, strong = SKINS[n]
    c = Canvas(32, 32, light + (255,))
    for k in range(0, 32, 8):
        c.line(k, 0, k, 31, mix(light, strong, 0.12))
        c.line(0, k, 31, k, mix(light, strong, 0.12))
    c.disc(16, 16, 2, mix(light, strong, 0.25))
    return c


def skin_button(n, state):
    light, strong = SKINS[n]
    w, h = 87, 22
    top, bottom = {'up': (0.05, 0.35), 'dn': (0.45, 0.15), 'ov': (0.0, 0.2)}[state]
    c = Canvas(w, h)
    for y in range(h):
        c.rect(0, y, w - 1, y, mix(light, strong, top + (bottom - top) * y / (h - 1)))
    c.frame(0, 0, w - 1, h - 1, mix(light, strong, 0.9))
    if state == 'ov':
        c.frame(1, 1, w - 2, h - 2, (255, 255, 255, 255))
    return c


def write_cur(path, c, hot_x, hot_y):
    """A cursor file: an ICO of type 2 whose entry holds the hot spot."""
    rows = b''
    for y in range(c.h - 1, -1, -1):
        for x in range(c.w):
            r, g, b, a = c.px[y][x]
            rows += bytes((b, g, r, a))
    mask_row = ((c.w + 31) // 32) * 4
    mask = b''
    for y in range(c.h - 1, -1, -1):
        row = bytearray(mask_row)
        for x in range(c.w):
            if c.px[y][x][3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(row)
    header = struct.pack('<IiiHHIIiiII', 40, c.w, c.h * 2, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0)
    image = header + rows + mask
    data = struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', c.w % 256, c.h % 256, 0, 0, hot_x, hot_y, len(image), 22) + image
    with open(path, 'wb') as f:
        f.write(data)


def option_image(linked):
    """The options image beside a linked field: a chain while the link is on, broken when off."""
    c = Canvas(16, 16, (245, 245, 245, 255))
    c.frame(0, 0, 15, 15, GREY)
    colour = BLUE if linked else RED
    c.frame(2, 5, 7, 10, colour)
    c.frame(8, 5, 13, 10, colour)
    if linked:
        c.line(5, 7, 10, 7, colour)
        c.line(5, 8, 10, 8, colour)
    else:
        c.rect(7, 5, 8, 10, (245, 245, 245, 255))
        c.line(6, 2, 9, 13, colour)
    return c


def schedule_image():
    c = Canvas(16, 16, (245, 245, 245, 255))
    c.frame(0, 0, 15, 15, GREY)
    c.rect(3, 2, 12, 13, WHITE)
    c.frame(3, 2, 12, 13, NAVY)
    for y in (5, 8, 11):
        c.line(5, y, 10, y, BLUE)
    return c


def preview():
    # A page under a magnifying glass.
    c = Canvas(32, 32)
    page(c, 4, 2, 19, 27)
    c.disc(20, 18, 7, NAVY, 5)
    c.disc(20, 18, 5, (220, 235, 250, 255))
    c.line(25, 23, 29, 28, NAVY, 3)
    return c


def printer():
    c = Canvas(32, 32)
    c.rect(9, 3, 22, 12, WHITE)
    c.frame(9, 3, 22, 12, BLACK)
    c.rect(3, 12, 28, 23, GREY)
    c.frame(3, 12, 28, 23, BLACK)
    c.rect(9, 20, 22, 29, WHITE)
    c.frame(9, 20, 22, 29, BLACK)
    for y in (23, 26):
        c.line(11, y, 20, y, NAVY)
    c.rect(23, 15, 25, 16, GREEN)
    return c


def help_mark():
    # The explanation of the mandatory marks: the mark beside a question mark.
    c = Canvas(32, 32)
    c.disc(16, 16, 14, (255, 248, 220, 255))
    c.disc(16, 16, 14, NAVY, 12.6)
    c.text(11, 9, '?', NAVY, 2)
    c.line(25, 3, 25, 11, RED, 2)
    c.line(22, 5, 28, 9, RED, 2)
    c.line(28, 5, 22, 9, RED, 2)
    return c


def schedule_link():
    # A link cell's picture: a small list with an arrow into it.
    c = Canvas(16, 16)
    c.rect(2, 1, 13, 14, WHITE)
    c.frame(2, 1, 13, 14, NAVY)
    for y in (4, 7, 10):
        c.line(4, y, 11, y, BLUE)
    c.poly([(9, 9), (15, 12), (9, 15)], GREEN)
    return c


def form_dialog():
    # A link cell that opens the entry's own form: a small window with a title bar.
    c = Canvas(16, 16)
    c.rect(1, 2, 14, 13, WHITE)
    c.frame(1, 2, 14, 13, NAVY)
    c.rect(2, 3, 13, 5, BLUE)
    for y in (8, 11):
        c.line(4, y, 11, y, GREY)
    return c


def spreadsheet():
    # The export button: a sheet of cells with a green X, the mark of a spreadsheet file.
    c = Canvas(32, 32)
    c.rect(6, 3, 28, 28, WHITE)
    c.frame(6, 3, 28, 28, GREY)
    for y in range(9, 28, 5):
        c.line(7, y, 27, y, LIGHT)
    for x in (13, 20):
        c.line(x, 4, x, 27, LIGHT)
    c.rect(2, 9, 17, 24, GREEN)
    c.line(5, 12, 14, 21, WHITE, 2)
    c.line(14, 12, 5, 21, WHITE, 2)
    return c


def context_button():
    c = Canvas(16, 16)
    c.rect(1, 1, 14, 14, LIGHT)
    c.frame(1, 1, 14, 14, GREY)
    c.poly([(4, 6), (12, 6), (8, 11)], NAVY)
    return c


def arrow_cursor(horizontal):
    c = Canvas(32, 32)
    outline, fill = WHITE, BLACK
    for colour, grow in ((outline, 1), (fill, 0)):
        c.rect(15 - grow, 5, 16 + grow, 26, colour)
        c.poly([(16, 1 - grow), (10 - grow, 8 + grow), (22 + grow, 8 + grow)], colour)
        c.poly([(16, 30 + grow), (10 - grow, 23 - grow), (22 + grow, 23 - grow)], colour)
        if horizontal:
            c.rect(5, 15 - grow, 26, 16 + grow, colour)
            c.poly([(1 - grow, 16), (8 + grow, 10 - grow), (8 + grow, 22 + grow)], colour)
            c.poly([(30 + grow, 16), (23 - grow, 10 - grow), (23 - grow, 22 + grow)], colour)
    return c


def hand_cursor():
    c = Canvas(32, 32)
    for colour, grow in ((BLACK, 1), (WHITE, 0)):
        c.rect(10 - grow, 1 - grow, 13 + grow, 16, colour)
        c.rect(14 - grow, 9 - grow, 17 + grow, 16, colour)
        c.rect(18 - grow, 10 - grow, 21 + grow, 16, colour)
        c.rect(22 - grow, 11 - grow, 25 + grow, 16, colour)
        c.rect(6 - grow, 12 - grow, 9 + grow, 18, colour)
        c.rect(8 - grow, 16, 25 + grow, 25 + grow, colour)
    return c


def page_button(i):
    # A page button of the original-forms dialog: a sheet with its letter.
    c = Canvas(32, 32, LIGHT)
    page(c, 6, 2, 25, 29)
    c.line(6, 2, 25, 2, BLUE)
    c.text(11, 9, 'ABCD'[i], NAVY, 2)
    return c


def printed_mark():
    # A page printed: a sheet with a green tick.
    c = Canvas(32, 32, LIGHT)
    page(c, 6, 2, 25, 29)
    c.line(9, 16, 14, 22, GREEN, 3)
    c.line(14, 22, 23, 8, GREEN, 3)
    return c


def method_icon(with_form):
    # The tabs of the calibration dialog: a drawn form with its values, or the values alone.
    c = Canvas(32, 32)
    page(c)
    if with_form:
        for y in (8, 14, 20):
            c.frame(10, y, 21, y + 4, GREY)
    for y in (10, 16, 22):
        c.line(12, y, 19, y, BLUE)
    return c


def fold_mark(plus):
    # The corner picture of a frame that folds: a boxed minus (open) or plus (closed).
    c = Canvas(16, 16, LIGHT)
    c.rect(2, 2, 13, 13, WHITE)
    c.frame(2, 2, 13, 13, GREY)
    c.rect(5, 7, 10, 8, BLACK)
    if plus:
        c.rect(7, 5, 8, 10, BLACK)
    return c


def filter_arrow(colour):
    # The filter arrow at the right of a column caption: a downward triangle, blue while the
    # column shows every row, red while its filter is in force.
    c = Canvas(16, 16)
    c.poly([(3, 5), (13, 5), (8, 11)], colour)
    c.line(3, 5, 13, 5, NAVY)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    for i in range(20):
        icon = tool(i)
        write_ico(os.path.join(OUT, 'TOOL%02d.ICO' % i), icon)
        write_ico(os.path.join(OUT, 'TOOL%02dD.ICO' % i), greyed(icon))
    write_ico(os.path.join(OUT, 'GE.ICO'), canton_icon())
    write_ico(os.path.join(OUT, 'checkbox1.ico'), checkbox())
    write_ico(os.path.join(OUT, 'liegenschaft.ico'), house())
    write_ico(os.path.join(OUT, 'Pflichtfeld.ICO'), mandatory())
    for name, label in (('Beiblatt.bmp', 'BEIBL'), ('Beiblatt1.bmp', 'ANNEXE'), ('Beiblatt2.bmp', 'ALLEG')):
        write_bmp(os.path.join(OUT, name), sheet_button(label))
    for suffix, word in (('', 'KOPIE'), ('1', 'COPIE'), ('2', 'COPIA')):
        write_bmp(os.path.join(OUT, 'copy%s.bmp' % suffix), copy_mark(word, False))
        write_bmp(os.path.join(OUT, 'copyK%s.bmp' % suffix), copy_mark(word, True))
    for i in range(4):
        write_bmp(os.path.join(OUT, 'Page%d.BMP' % i), page_button(i))
    write_bmp(os.path.join(OUT, 'OK.BMP'), printed_mark())
    for name, rgb in (('COL_BLK', (0, 0, 0)), ('COL_RED', (255, 0, 0)), ('COL_BLUE', (0, 0, 255)), ('COL_GRN', (0, 255, 0))):
        write_bmp(os.path.join(OUT, name + '.BMP'), colour_swatch(rgb))
    write_bmp(os.path.join(OUT, 'minus.bmp'), fold_mark(False))
    write_bmp(os.path.join(OUT, 'plus.bmp'), fold_mark(True))
    write_ico(os.path.join(OUT, 'MitForm.ico'), method_icon(True))
    write_ico(os.path.join(OUT, 'AufForm.ico'), method_icon(False))
    write_bmp(os.path.join(OUT, 'option0.bmp'), option_image(True))
    write_bmp(os.path.join(OUT, 'option1.bmp'), option_image(False))
    write_bmp(os.path.join(OUT, 'aufstellung.bmp'), schedule_image())
    write_ico(os.path.join(OUT, 'vorschau.ico'), preview())
    write_ico(os.path.join(OUT, 'drucken.ico'), printer())
    write_ico(os.path.join(OUT, 'hilfe.ico'), help_mark())
    write_ico(os.path.join(OUT, 'Aufstellung.ico'), schedule_link())
    write_ico(os.path.join(OUT, 'bttncontext.ico'), context_button())
    write_ico(os.path.join(OUT, 'excel.ico'), spreadsheet())
    write_ico(os.path.join(OUT, 'Dialog.ico'), form_dialog())
    write_ico(os.path.join(OUT, 'Pfeilblau.ICO'), filter_arrow(BLUE))
    write_ico(os.path.join(OUT, 'Pfeilrot.ICO'), filter_arrow(RED))
    write_cur(os.path.join(OUT, 'Move.Cur'), arrow_cursor(True), 16, 16)
    write_cur(os.path.join(OUT, 'MoveNS.Cur'), arrow_cursor(False), 16, 16)
    write_cur(os.path.join(OUT, 'H_point.Cur'), hand_cursor(), 11, 1)
    write_gif(os.path.join(OUT, 'FrmBkgrd.gif'), background())
    write_gif(os.path.join(OUT, 'MenuMdi.gif'), start_picture())
    for n in SKINS:
        write_bmp(os.path.join(OUT, 'bgrd%d.bmp' % n), skin_background(n))
        for state in ('up', 'dn', 'ov'):
            write_bmp(os.path.join(OUT, 'bttn%s%d.bmp' % (state, n)), skin_button(n, state))


if __name__ == '__main__':
    sys.exit(main())
