#!/usr/bin/python3
# Where the measured points of the analysis window's Eyring plot are drawn on
# the screen of an Xvfb started with -fbdir: the centres of the round blobs in
# the points' blue, filled or hollow, read from the server's XWD framebuffer
# file. Prints one line "x y" per blob, top to bottom.
#   PointsOnScreen.py <Xvfb_screen0>
import struct
import sys


def read_frame(path):
    with open(path, "rb") as file:
        data = file.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel != 32 or byte_order != 0:
        sys.exit(f"expected 32 bits per pixel, least significant byte first: {bits_per_pixel}, {byte_order}")
    start = header_size + 12 * colours
    return data[start:start + bytes_per_line * height], width, height, bytes_per_line


def is_point_blue(blue, green, red):
    # The points' (40, 70, 210), and its antialiased edge on white: clearly
    # blue, unlike the red curve, its pink band and the grey and black text.
    return blue > 170 and blue - red > 90 and blue - green > 70


def blobs(frame, width, height, bytes_per_line):
    blue = set()
    for y in range(height):
        row = frame[y * bytes_per_line:y * bytes_per_line + 4 * width]
        for x in range(width):
            b = row[4 * x]
            if b > 170 and is_point_blue(b, row[4 * x + 1], row[4 * x + 2]):
                blue.add((x, y))
    while blue:
        seed = blue.pop()
        blob, todo = [seed], [seed]
        while todo:
            x, y = todo.pop()
            for neighbour in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                if neighbour in blue:
                    blue.remove(neighbour)
                    blob.append(neighbour)
                    todo.append(neighbour)
        xs = [x for x, _ in blob]
        ys = [y for _, y in blob]
        # A point's circle, not a stray pixel or a line.
        if len(blob) >= 12 and max(xs) - min(xs) <= 16 and max(ys) - min(ys) <= 16:
            yield (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2


def main():
    for x, y in sorted(blobs(*read_frame(sys.argv[1])), key=lambda p: (p[1], p[0])):
        print(x, y)


if __name__ == "__main__":
    main()
