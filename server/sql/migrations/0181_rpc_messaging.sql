-- Messaging procedures: conversation lists, contacts, starting chats and
-- groups, read marks, and a parent's read-only view of a child's chats.

-- A user's contacts: people related through classes, families and schools,
-- plus those reached by code or conversation. One row per person, with the
-- closest relationship; "rank" orders the groups.
create function private.contact_rows(p_user uuid)
  returns table (contact_id uuid, relationship text, rank integer)
  language sql stable security definer
  set search_path = ''
as $$
  select distinct on (r.id) r.id, r.relationship, r.rank
    from (
      -- teachers of my classes and of my children's classes
      select c.teacher_id as id, 'Teacher' as relationship, 1 as rank
        from public.teacher_class_students s join public.classes c on c.id = s.class_id
       where s.student_id = p_user
      union all
      select c.teacher_id, 'Teacher', 1
        from public.parent_child_links l
        join public.teacher_class_students s on s.student_id = l.child_id
        join public.classes c on c.id = s.class_id
       where l.parent_id = p_user
      -- students of my classes and their parents
      union all
      select s.student_id, 'Student', 2
        from public.classes c join public.teacher_class_students s on s.class_id = c.id
       where c.teacher_id = p_user
      union all
      select l.parent_id, 'Parent', 3
        from public.classes c
        join public.teacher_class_students s on s.class_id = c.id
        join public.parent_child_links l on l.child_id = s.student_id
       where c.teacher_id = p_user
      -- my parents and my children
      union all
      select l.parent_id, 'Parent', 3 from public.parent_child_links l where l.child_id = p_user
      union all
      select l.child_id, 'Child', 4 from public.parent_child_links l where l.parent_id = p_user
      -- my school's members and my schools
      union all
      select m.member_id, initcap(m.member_role), case m.member_role when 'teacher' then 1 when 'student' then 2 else 3 end
        from public.school_members m where m.school_id = p_user
      union all
      select m.school_id, 'School', 5 from public.school_members m where m.member_id = p_user
      -- people reached by code or conversation
      union all
      select k.contact_id, 'Contact', 6 from public.contacts k where k.owner_id = p_user
    ) r
   where r.id <> p_user
   order by r.id, r.rank
$$;

-- Conversation rows as the given member sees them.
create function private.conversation_summaries(p_member uuid)
  returns table (id uuid, is_group boolean, title text, last_message text,
                 last_message_at timestamptz, unread_count integer)
  language sql stable security definer
  set search_path = ''
as $$
  select c.id,
         c.is_group,
         case when c.is_group then coalesce(nullif(c.name, ''), 'Group')
              else coalesce((select nullif(p.display_name, '')
                               from public.conversation_members o
                               join public.profiles p on p.id = o.member_id
                              where o.conversation_id = c.id and o.member_id <> p_member
                              limit 1), 'Conversation')
         end,
         c.last_message,
         c.last_message_at,
         (select count(*) from public.messages m
           where m.conversation_id = c.id
             and m.sender_id is distinct from p_member
             and (me.last_read_at is null or m.created_at > me.last_read_at))::integer
    from public.conversation_members me
    join public.conversations c on c.id = me.conversation_id
   where me.member_id = p_member
   order by coalesce(c.last_message_at, c.created_at) desc, c.id
$$;

create function public.my_conversations()
  returns table (id uuid, is_group boolean, title text, last_message text,
                 last_message_at timestamptz, unread_count integer)
  language sql stable security definer
  set search_path = ''
as $$
  select * from private.conversation_summaries(private.require_user())
$$;

create function public.my_contacts()
  returns table (id uuid, display_name text, unique_code text, role text, relationship text)
  language sql stable security definer
  set search_path = ''
as $$
  select p.id, p.display_name, p.unique_code, p.role, r.relationship
    from private.contact_rows(private.require_user()) r
    join public.profiles p on p.id = r.contact_id
   order by r.rank, r.relationship, p.display_name, p.id
$$;

create function public.start_or_get_conversation(other_user_id uuid) returns uuid
  language plpgsql security definer
  set search_path = ''
as $$
declare
  me uuid := private.require_user();
  conv uuid;
begin
  if not exists (select 1 from public.profiles where id = me) then
    raise exception 'Your profile is not set up yet.' using errcode = '42501';
  end if;
  if other_user_id is null or not exists (select 1 from public.profiles where id = other_user_id) then
    raise exception 'That person could not be found.' using errcode = 'P0002';
  end if;
  if other_user_id = me then
    raise exception 'You can''t message yourself.' using errcode = '22023';
  end if;
  -- One chat per pair, even when both start it at the same moment.
  perform pg_advisory_xact_lock(hashtextextended(least(me, other_user_id)::text || greatest(me, other_user_id)::text, 0));
  select c.id into conv
    from public.conversations c
   where not c.is_group
     and exists (select 1 from public.conversation_members m where m.conversation_id = c.id and m.member_id = me)
     and exists (select 1 from public.conversation_members m where m.conversation_id = c.id and m.member_id = other_user_id)
   order by c.created_at
   limit 1;
  if conv is null then
    insert into public.conversations (is_group, created_by) values (false, me) returning id into conv;
    insert into public.conversation_members (conversation_id, member_id)
    values (conv, me), (conv, other_user_id);
  end if;
  insert into public.contacts (owner_id, contact_id)
  values (me, other_user_id), (other_user_id, me)
  on conflict do nothing;
  return conv;
end
$$;

-- With a class id: the class's one group chat (created on first use), whose
-- members follow the roster each time it is opened. Without: a new group of
-- the caller and at least two of the caller's contacts.
create function public.create_group_conversation(member_ids uuid[], group_name text, p_class_id uuid default null)
  returns uuid
  language plpgsql security definer
  set search_path = ''
as $$
declare
  me uuid := private.require_user();
  name_ text := btrim(coalesce(group_name, ''));
  class_name text;
  others uuid[];
  conv uuid;
begin
  if length(name_) > 200 then
    raise exception 'That group name is too long.' using errcode = '22001';
  end if;
  if p_class_id is not null then
    select c.name into class_name from public.classes c
     where c.id = p_class_id and c.teacher_id = me
       for update;
    if class_name is null then
      raise exception 'You can only message your own classes.' using errcode = '42501';
    end if;
    select c.id into conv from public.conversations c where c.class_id = p_class_id;
    if conv is null then
      insert into public.conversations (is_group, name, class_id, created_by)
      values (true, coalesce(nullif(name_, ''), class_name), p_class_id, me)
      returning id into conv;
    elsif name_ <> '' then
      update public.conversations set name = name_ where id = conv;
    end if;
    delete from public.conversation_members m
     where m.conversation_id = conv and m.member_id <> me
       and m.member_id not in (select s.student_id from public.teacher_class_students s where s.class_id = p_class_id);
    insert into public.conversation_members (conversation_id, member_id)
    select conv, me
    union
    select conv, s.student_id from public.teacher_class_students s where s.class_id = p_class_id
    on conflict do nothing;
    return conv;
  end if;

  if name_ = '' then
    raise exception 'Enter a group name.' using errcode = '22023';
  end if;
  select coalesce(array_agg(distinct x), '{}') into others
    from unnest(coalesce(member_ids, '{}')) x
   where x is not null and x <> me;
  if cardinality(others) < 2 then
    raise exception 'Pick at least 2 people.' using errcode = '22023';
  end if;
  if exists (select 1 from unnest(others) x
              where x not in (select r.contact_id from private.contact_rows(me) r)) then
    raise exception 'You can only add your contacts to a group.' using errcode = '42501';
  end if;
  insert into public.conversations (is_group, name, created_by) values (true, name_, me) returning id into conv;
  insert into public.conversation_members (conversation_id, member_id)
  select conv, me union select conv, x from unnest(others) x;
  return conv;
end
$$;

create function public.mark_conversation_read(target_conversation_id uuid) returns void
  language sql security definer
  set search_path = ''
as $$
  update public.conversation_members
     set last_read_at = now()
   where conversation_id = target_conversation_id and member_id = private.require_user()
$$;

create function private.require_child(p_child uuid) returns void
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  if not exists (select 1 from public.parent_child_links
                  where parent_id = private.require_user() and child_id = p_child) then
    raise exception 'You can only view the conversations of your own children.' using errcode = '42501';
  end if;
end
$$;

-- A parent's view: the child's conversations as the child sees them; nothing
-- is marked read.
create function public.child_conversations(target_child_id uuid)
  returns table (id uuid, is_group boolean, title text, last_message text,
                 last_message_at timestamptz, unread_count integer)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_child(target_child_id);
  return query select * from private.conversation_summaries(target_child_id);
end
$$;

create function public.child_conversation_messages(target_conversation_id uuid, target_child_id uuid)
  returns table (sender_id uuid, sender_name text, body text, created_at timestamptz)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_child(target_child_id);
  if not exists (select 1 from public.conversation_members
                  where conversation_id = target_conversation_id and member_id = target_child_id) then
    raise exception 'That conversation is not one of your child''s.' using errcode = '42501';
  end if;
  return query
  select m.sender_id, p.display_name, m.body, m.created_at
    from public.messages m
    left join public.profiles p on p.id = m.sender_id
   where m.conversation_id = target_conversation_id
   order by m.created_at, m.id;
end
$$;

revoke execute on function
  public.my_conversations(), public.my_contacts(), public.start_or_get_conversation(uuid),
  public.create_group_conversation(uuid[], text, uuid), public.mark_conversation_read(uuid),
  public.child_conversations(uuid), public.child_conversation_messages(uuid, uuid)
  from public;
grant execute on function
  public.my_conversations(), public.my_contacts(), public.start_or_get_conversation(uuid),
  public.create_group_conversation(uuid[], text, uuid), public.mark_conversation_read(uuid),
  public.child_conversations(uuid), public.child_conversation_messages(uuid, uuid)
  to authenticated, service_role;
